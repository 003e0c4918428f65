#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "tarvo/platform/event.h"
#include "tarvo/platform/serial_device.h"
#include "tarvo/platform/thread.h"
#include "tarvo/serial/dcd_tx.h"

// A serial connection with a reader thread. While open, the reader thread waits for received
// characters, drains the port in blocks of at most 256 bytes and hands each block to ReadProc,
// on the reader thread. Derive and override ReadProc to receive data. Open, write and close
// from the application's thread; never call CloseConnection from ReadProc.
class CTTYnew {
 public:
  CTTYnew();
  virtual void ReadProc(char* data, int length);  // default: sets m_bReceived
  // Closes a connection still open, so the reader thread never outlives the object. A derived
  // class whose ReadProc uses its own members closes in its own destructor.
  virtual ~CTTYnew();
  // A connection owns its port and thread: it cannot be copied.
  CTTYnew(const CTTYnew&) = delete;
  CTTYnew& operator=(const CTTYnew&) = delete;

  // Opens and configures the port, starts the reader thread, raises DTR. 0 on failure, and
  // when already open (then nothing changes).
  int OpenConnection(_DcdTx* settings, int englishLocale);
  // Applies the settings to the open port; 0 when the port rejects them.
  int SetupConnection(_DcdTx* settings);
  // Changes only the bit rate of the open port; 0 on failure.
  int bChangeBaydrate(int rate);
  // Stops the reader thread, lowers DTR, purges and closes the port. Returns promptly even when
  // the device has gone away.
  void CloseConnection();

  // Reads what has arrived, up to maximum bytes; 0 when nothing (or not connected).
  int ReadCommBlock(char* buffer, int maximum);
  // Writes one byte, waiting at most 1000 ms. 0 when not connected, else 1 (write failures are
  // not reported; see m_hComm.LastError()).
  int WriteCommByte(char byte);
  // Writes the first count bytes of text up to its first zero byte; a count one past that
  // sends the zero byte too. A larger count is cut to that; zero or less sends nothing.
  void SendBlock(const std::string& text, int count);
  // Drains the port into ReadProc, block by block, when connected and flags has bit 4 set.
  // Sets m_hNotifyDone; returns 0.
  long OnCommNotify(unsigned identifier, long flags);
  int IsNT();  // 1 on the Windows NT family

  std::atomic<int> m_bConnected{0};  // I/O allowed; the reader thread runs while set
  int m_bOpen = 0;
  int m_bEnglishLocale = 0;  // reader thread locale: English when set, else Taiwan
  platform::SerialDevice m_hComm;
  platform::Event m_hNotifyDone{true, true};
  std::atomic<int> m_bReceived{0};  // set by the default ReadProc
  std::unique_ptr<platform::Thread> m_pReaderThread;
  // Set when the reader thread stopped because the device went away (unplugged, far end
  // closed) or could no longer be waited on; cleared by OpenConnection.
  std::atomic<int> m_bDeviceLost{0};

 protected:
  // Called on the reader thread as it stops because the device went away, after the last
  // ReadProc; the default does nothing.
  virtual void OnDeviceLost();

 private:
  int CommReaderThread();
  void MarkDeviceLost();
};
