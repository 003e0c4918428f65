#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <typeinfo>

#include "tarvo/platform/event.h"
#include "tarvo/platform/serial_device.h"
#include "tarvo/platform/thread.h"
#include "tarvo/serial/dcd_tx.h"

/// A serial connection with a reader thread. While open, the reader thread waits for received
/// characters, drains the port in blocks of at most 256 bytes and hands each block to ReadProc,
/// on the reader thread. Derive and override ReadProc to receive data. Open, write and close
/// from the application's thread.
///
/// A derived class must call CloseConnection in its own destructor. The base destructor closes
/// too, but only after the derived members are gone, and until then the reader thread may call
/// ReadProc on them. A debug build stops with a message when a port is closed by a base class's
/// destructor while its reader thread still runs.
///
/// From inside ReadProc (or OnDeviceLost), CloseConnection cannot wait for the reader thread it
/// runs on: it stops the reader after this call returns and refuses I/O, and the next
/// CloseConnection from another thread, or the destructor, closes the port. Deleting the port
/// there is allowed too: the reader thread then ends without touching the object again.
class CTTYnew {
 public:
  CTTYnew();
  virtual void ReadProc(char* data, int length);  ///< default: sets m_bReceived
  /// Closes a connection still open, so the reader thread never outlives the object.
  virtual ~CTTYnew();
  /// A connection owns its port and thread: it cannot be copied.
  CTTYnew(const CTTYnew&) = delete;
  CTTYnew& operator=(const CTTYnew&) = delete;

  /// Opens and configures the port, starts the reader thread, raises DTR. 0 on failure, and
  /// when already open (then nothing changes).
  [[nodiscard]] int OpenConnection(_DcdTx* settings, int englishLocale);
  /// Applies the settings to the open port; 0 when the port rejects them.
  [[nodiscard]] int SetupConnection(_DcdTx* settings);
  /// Changes only the bit rate of the open port; 0 on failure.
  [[nodiscard]] int bChangeBaydrate(int rate);
  /// Stops the reader thread, waits up to half a second for what was written to leave, lowers
  /// DTR, discards what is still unread or unsent, and closes the port. Returns promptly even
  /// when the device has gone away. Waits for a ReadProc running on the reader thread to return; on
  /// the reader thread itself the close is deferred (see above).
  void CloseConnection();

  /// Reads what has arrived, up to maximum bytes; 0 when nothing (or not connected).
  [[nodiscard]] int ReadCommBlock(char* buffer, int maximum);
  /// Writes one byte, waiting at most 1000 ms. 0 when not connected, else 1 (write failures are
  /// not reported; see m_hComm.LastError()).
  [[nodiscard]] int WriteCommByte(char byte);
  /// Writes count bytes one at a time, each waiting at most 1000 ms, and stops at the first byte
  /// the port does not take (timed out, failed, device gone; see m_hComm.LastError()): a device
  /// that stopped taking data costs one wait, not one per byte. Returns the count written.
  [[nodiscard]] int WriteCommBlock(const char* data, int count);
  /// Writes the first count bytes of text up to its first zero byte; a count one past that
  /// sends the zero byte too. A larger count is cut to that; zero or less sends nothing. Stops
  /// as WriteCommBlock does; returns the count written.
  [[nodiscard]] int SendBlock(const std::string& text, int count);
  /// Drains the port into ReadProc, block by block, when connected and flags has bit 4 set.
  /// Sets m_hNotifyDone; returns 0.
  long OnCommNotify(unsigned identifier, long flags);
  int IsNT();  ///< 1 on the Windows NT family

  std::atomic<int> m_bConnected{0};  ///< I/O allowed; the reader thread runs while set
  int m_bOpen = 0;                   ///< set while the port is open
  int m_bEnglishLocale = 0;          ///< reader thread locale: English when set, else Taiwan
  platform::SerialDevice m_hComm;    ///< the serial device
  /// Set when ReadProc has taken the input; the reader thread waits on it.
  platform::Event m_hNotifyDone{true, true};
  std::atomic<int> m_bReceived{0};  ///< set by the default ReadProc
  /// The thread that waits for input and calls ReadProc.
  std::unique_ptr<platform::Thread> m_pReaderThread;
  /// Set when the reader thread stopped because the device went away (unplugged, far end
  /// closed) or could no longer be waited on; cleared by OpenConnection.
  std::atomic<int> m_bDeviceLost{0};

 protected:
  /// Called on the reader thread as it stops because the device went away, after the last
  /// ReadProc; the default does nothing.
  virtual void OnDeviceLost();

 private:
  int CommReaderThread(const std::shared_ptr<std::atomic<bool>>& destroyed);
  void MarkDeviceLost();
  bool OnReaderThread() const;
  /// The reader thread deletes the port from inside ReadProc: let the thread go, close the port.
  void ReleaseFromReaderThread();
  /// Debug builds: stops the program when a base class's destructor closes a port still
  /// connected that was opened as a derived class (see the class comment).
  void CheckClosedByMostDerived() const;

  /// Set when the port is destroyed; the reader thread holds it too, to see that after ReadProc.
  std::shared_ptr<std::atomic<bool>> m_pDestroyed;
  const std::type_info* m_pOpenedAs = nullptr;  ///< the port's class when it was opened
};
