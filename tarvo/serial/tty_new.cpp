#include "tarvo/serial/tty_new.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tarvo/platform/main_window.h"
#include "tarvo/platform/message_box.h"
#include "tarvo/platform/system_info.h"

namespace {

constexpr int kBlockSize = 256;
constexpr long kCharReceived = 4;  // the flags bit OnCommNotify drains on
constexpr unsigned kEnglishUnitedStates = 1033;
constexpr unsigned kChineseTaiwan = 1028;
// The longest a close waits for written bytes to leave (a port held by flow control never
// empties).
constexpr int kCloseDrainMilliseconds = 500;

}  // namespace

CTTYnew::CTTYnew() : m_pDestroyed(std::make_shared<std::atomic<bool>>(false)) {}

CTTYnew::~CTTYnew() {
  if (OnReaderThread()) {
    ReleaseFromReaderThread();
    return;
  }
  CloseConnection();
}

bool CTTYnew::OnReaderThread() const {
  return m_pReaderThread && m_pReaderThread->IsCurrent();
}

void CTTYnew::ReleaseFromReaderThread() {
  CheckClosedByMostDerived();
  m_bConnected = 0;
  *m_pDestroyed = true;
  m_pReaderThread.reset();  // on its own thread: let go, not joined
  // What was written goes out first, as far as the port takes it within a short wait: bytes a
  // caller was told were written are not taken back at the close.
  m_hComm.Drain(kCloseDrainMilliseconds);
  m_hComm.SetDtr(false);
  m_hComm.Purge(true, false);
  m_hComm.Close();
}

void CTTYnew::CheckClosedByMostDerived() const {
#ifndef NDEBUG
  if (m_bConnected && m_pOpenedAs && *m_pOpenedAs != typeid(*this)) {
    std::fprintf(stderr,
                 "CTTYnew: a port of class %s was still connected when a base class's destructor "
                 "closed it, so its ReadProc could run on a destroyed object: call "
                 "CloseConnection in its own destructor\n",
                 m_pOpenedAs->name());
    std::abort();
  }
#endif
}

void CTTYnew::ReadProc(char*, int) {
  m_bReceived = 1;
}

int CTTYnew::OpenConnection(_DcdTx* settings, int englishLocale) {
  if (m_bOpen || !settings) return 0;
  m_bEnglishLocale = englishLocale;
  if (!m_hComm.Open(settings->strPort)) return 0;
  m_hComm.SetQueueSizes(0x80000, 4096);
  // Reads return at once with what has arrived; a byte's write waits at most 1000 ms.
  m_hComm.SetTimeouts({.read_ms = 0, .write_ms = 1000});
  const int result = SetupConnection(settings);
  if (!result) {
    m_hComm.Close();
    return 0;
  }
  m_bDeviceLost = 0;
  m_bConnected = 1;
  m_bOpen = 1;
  m_pOpenedAs = &typeid(*this);
  // DTR is raised before the reader starts: once it runs, its ReadProc may close or even
  // delete this connection, so this thread touches the device no more.
  m_hComm.SetDtr(true);
  m_pReaderThread = std::make_unique<platform::Thread>();
  if (!m_pReaderThread->Start(
          [this, destroyed = m_pDestroyed] { return CommReaderThread(destroyed); },
          platform::ThreadPriority::kBelowNormal)) {
    m_pReaderThread.reset();
    m_bConnected = 0;
    m_bOpen = 0;
    m_hComm.Close();
    return 0;
  }
  return result;
}

int CTTYnew::SetupConnection(_DcdTx* settings) {
  platform::SerialSettings current;
  if (!settings || !m_hComm.GetSettings(current)) return 0;
  return m_hComm.SetSettings(tarvo::serial::ApplyDcdTx(*settings, current)) ? 1 : 0;
}

int CTTYnew::bChangeBaydrate(int rate) {
  platform::SerialSettings current;
  if (!m_hComm.GetSettings(current)) return 0;
  current.baud_rate = static_cast<std::uint32_t>(rate);
  return m_hComm.SetSettings(current) ? 1 : 0;
}

void CTTYnew::CloseConnection() {
  if (OnReaderThread()) {
    // Joining the reader from itself would wait for ever: stop it, and close later.
    CheckClosedByMostDerived();
    m_bConnected = 0;
    m_hComm.CancelWait();
    return;
  }
  if (!m_bOpen) return;
  CheckClosedByMostDerived();
  m_bConnected = 0;
  m_hComm.CancelWait();
  m_hNotifyDone.Set();
  if (m_pReaderThread) m_pReaderThread->Join();
  m_pReaderThread.reset();
  // What was written goes out first, as far as the port takes it within a short wait: bytes a
  // caller was told were written are not taken back at the close.
  m_hComm.Drain(kCloseDrainMilliseconds);
  m_hComm.SetDtr(false);
  m_hComm.Purge(true, false);
  m_hComm.Close();
  m_bReceived = 0;
  m_bOpen = 0;
}

int CTTYnew::CommReaderThread(const std::shared_ptr<std::atomic<bool>>& destroyed) {
  platform::ScopedThreadLocale locale(m_bEnglishLocale ? kEnglishUnitedStates : kChineseTaiwan);
  using WaitResult = platform::SerialDevice::WaitResult;
  while (m_bConnected) {
    switch (m_hComm.WaitForInput()) {
      case WaitResult::kInput:
        m_hNotifyDone.Reset();
        OnCommNotify(0, 0xFFFE);
        if (*destroyed) return 0;  // ReadProc deleted the port: nothing here is ours now
        m_hNotifyDone.Wait();
        break;
      case WaitResult::kCancelled:
      case WaitResult::kTimeout:
        break;
      case WaitResult::kHangUp:
        MarkDeviceLost();
        return 1;
      case WaitResult::kError:
        // The port can no longer be waited on: say so once, and receive nothing more.
        MarkDeviceLost();
        platform::ShowMessageBox("NO");
        return 0;
    }
    // A read that found the device gone ends the thread here, rather than waiting again.
    if (m_hComm.IsGone()) {
      MarkDeviceLost();
      return 1;
    }
  }
  return 1;
}

void CTTYnew::MarkDeviceLost() {
  m_bDeviceLost = 1;
  OnDeviceLost();
}

void CTTYnew::OnDeviceLost() {}

long CTTYnew::OnCommNotify(unsigned, long flags) {
  if (m_bConnected && (flags & kCharReceived)) {
    const std::shared_ptr<std::atomic<bool>> destroyed = m_pDestroyed;
    char block[kBlockSize];
    int count = 0;
    do {
      while (platform::MessageWaiting()) platform::PumpMessage();
      count = ReadCommBlock(block, kBlockSize);
      if (count == 0) break;
      ReadProc(block, count);
      if (*destroyed) return 0;  // ReadProc deleted the port
    } while (count > 0);
  }
  m_hNotifyDone.Set();
  return 0;
}

int CTTYnew::ReadCommBlock(char* buffer, int maximum) {
  if (!m_bConnected || !buffer || maximum <= 0) return 0;
  m_hComm.ClearErrors();
  const long count = m_hComm.Read(buffer, static_cast<std::size_t>(maximum));
  return count > 0 ? static_cast<int>(count) : 0;
}

int CTTYnew::WriteCommByte(char byte) {
  if (!m_bConnected) return 0;
  m_hComm.Write(&byte, 1);
  return 1;
}

int CTTYnew::WriteCommBlock(const char* data, int count) {
  int written = 0;
  while (written < count && m_bConnected && !m_hComm.IsGone() &&
         m_hComm.Write(data + written, 1) == 1) {
    ++written;
  }
  return written;
}

int CTTYnew::SendBlock(const std::string& text, int count) {
  const char* bytes = text.c_str();
  // The text ends at its first zero byte; the zero itself may be sent as the last byte.
  const std::size_t available = std::strlen(bytes) + 1;
  const std::size_t wanted = count > 0 ? static_cast<std::size_t>(count) : 0;
  return WriteCommBlock(bytes, static_cast<int>(std::min(wanted, available)));
}

int CTTYnew::IsNT() {
  return platform::IsNtFamily();
}
