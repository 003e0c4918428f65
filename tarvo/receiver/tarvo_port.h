#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "tarvo/serial/tty_new.h"

/// The receiver's command port: a serial connection that frames binary commands, keeps a queue
/// of them and switches the receiver's bit rate. Call its methods on the thread whose main
/// window (platform::InstallMainWindow) handles the reply timer 3 and the switch timer 5.
///
/// A class derived from it closes in its own destructor, as CTTYnew says.
class CTarvoPort : public CTTYnew {
 public:
  CTarvoPort();                 ///< deletes a transfer file left by an earlier run
  ~CTarvoPort() override;       ///< closes the connection, deletes the transfer file
  virtual void SendCloseGPS();  ///< queues code 21
  virtual void SendReadDir();   ///< queues codes 28 ("c33"), 24, 27 and 11

  /// Frames and writes one command. The first command of the process only clears
  /// s_bFirstCommand; every later one is counted in m_nPending, and the first of a burst (no
  /// command pending, no suppress flag, not the switch 31) starts timer 3 at 1500 ms. An
  /// argument whose payload exceeds 65535 bytes cannot be framed: nothing is written or counted.
  /// Returns 1 when the whole frame was written. 0 when it was not framed, the port is closed,
  /// or the port stopped taking bytes (see WriteCommBlock: the frame stops at the first byte not
  /// taken); a command written in part or not at all is counted as a closed port's is, so its
  /// reply time runs out.
  int SendCommand(unsigned char code, const char* argument);
  /// Writes a whole frame of another protocol the receiver takes on this port (RTCM
  /// corrections), never inside a command frame: both are written under one lock, so this may
  /// be called from another thread than the commands while the port is open. Returns 1 when
  /// the whole frame was written, 0 when the port is closed or stopped taking bytes.
  [[nodiscard]] int WriteWholeFrame(const unsigned char* frame, int size);
  /// 1 when the last two of length data bytes (low byte first) equal the sum of the four header
  /// bytes and the data bytes before them. The sum does not wrap: one of 65536 or more never
  /// matches. A length below 2 (no sum) or a null pointer gives 0.
  [[nodiscard]] static int CheckSum(const unsigned char* header, const unsigned char* data,
                                    int length);
  /// Decodes the receiver's time code (minutes since 2000 on a calendar of 31-day months; an
  /// hour after 16 moves the day on). Returns 1; a negative code or a null output gives 0 and
  /// stores nothing.
  [[nodiscard]] static int GetDateTime(long code, short* year, char* month, char* day,
                                       int* dayOfYear);

  /// Sends the command at the head of the queue, or the rate switch 96 when the queue is empty.
  /// Queues of different lengths are broken: both are emptied and nothing is sent.
  void SendCommandArray();
  void vRemoveAllCmd();  ///< empties the command queue and its arguments
  /// Sends the rate switch at once, or with deferred set keeps it in m_strBaudCmd and starts
  /// timer 5 at 100 ms. Rate codes other than 11, 19, 38 and 57 select 96.
  void vChangeBaud(unsigned char rate, int deferred);
  void SendDirect(int on);  ///< queues code 22, "C1" or "C0"
  void vGetFlashInfo();     ///< queues code 15
  void vGetGPSInfo();       ///< queues code 41
  void vSendGetGPS();       ///< queues code 30 without arguments
  void vSendSetGPS(unsigned char first, unsigned char second);  ///< queues code 30, "C%d C%d"

  /// Set: sending a command starts no reply timer (the port times its replies itself).
  int m_bSuppressTimer1 = 0;
  int m_bSuppressTimer2 = 0;               ///< set: sending a command starts no reply timer either
  std::vector<std::string> m_strArgQueue;  ///< the argument text of each queued command, next first
  std::vector<unsigned char> m_byCmdQueue;  ///< entry i belongs to m_strArgQueue entry i
  int m_nPending = 0;                       ///< commands sent and not yet answered
  /// The tick count, milliseconds, when the last command was sent.
  std::uint32_t m_dwLastSendTick = 0;
  int m_bCommandSent = 0;     ///< set once a command has been sent
  std::string m_strTempFile;  ///< "Filetransfer.dat" in the temporary folder
  std::string m_strBaudCmd;   ///< argument text of the last rate switch

  /// 1 until the process's first SendCommand, on any receiver port.
  static std::atomic<int> s_bFirstCommand;

 private:
  // Held while a frame of either kind is written.
  std::mutex m_writeLock;
  void Queue(unsigned char code, std::string argument);
};
