/*
 * Commands leave this port in two ways: SendCommand frames and writes one at once, while the short
 * methods at the end only queue a code with its argument text. Each SendCommandArray call then
 * sends one queued command, oldest first, so the four entries of SendReadDir need four calls. Both
 * ways end in WriteWholeFrame, and replies are awaited through a pending count and a timer.
 */
#include "tarvo/receiver/tarvo_port.h"

#include <utility>

#include "tarvo/platform/files.h"
#include "tarvo/platform/format.h"
#include "tarvo/platform/main_window.h"
#include "tarvo/platform/system_info.h"
#include "tarvo/receiver/command_frame.h"

namespace {

constexpr unsigned char kRateSwitch = 31;
constexpr unsigned kReplyTimer = 3;
constexpr unsigned kReplyInterval = 1500;
constexpr unsigned kSwitchTimer = 5;
constexpr unsigned kSwitchInterval = 100;

}  // namespace

std::atomic<int> CTarvoPort::s_bFirstCommand{1};

CTarvoPort::CTarvoPort() : m_strTempFile(platform::TempFolder() + "Filetransfer.dat") {
  platform::RemoveFile(m_strTempFile);  // usually there is none
}

CTarvoPort::~CTarvoPort() {
  CloseConnection();  // before this class's members go: the reader thread still runs
  platform::RemoveFile(m_strTempFile);
}

int CTarvoPort::SendCommand(unsigned char code, const char* argument) {
  const std::vector<unsigned char> payload = tarvo::receiver::BuildPayload(argument);
  // Refused before any state changes, so an oversized argument leaves the flags, the count and the
  // timer as they were.
  if (payload.size() > tarvo::receiver::kMaxPayload) return 0;
  m_bReceived = 0;
  m_bCommandSent = 1;
  const std::vector<unsigned char> frame = tarvo::receiver::BuildFrame(code, payload);
  const int size = static_cast<int>(frame.size());
  const int sent = WriteWholeFrame(frame.data(), size);
  // The exchange is atomic, so two ports sending at once cannot both take the 1. The command that
  // takes it is written but leaves the timer, the tick and the pending count alone.
  if (s_bFirstCommand.exchange(0)) return sent;
  // Tested before the count goes up: of two commands sent back to back from a count of 0, the
  // second finds 1 and does not restart the timer.
  if (m_nPending == 0 && !m_bSuppressTimer1 && !m_bSuppressTimer2 && code != kRateSwitch) {
    platform::SetThreadTimer(kReplyTimer, kReplyInterval);
  }
  m_dwLastSendTick = platform::TickCount();
  ++m_nPending;
  return sent;
}

int CTarvoPort::WriteWholeFrame(const unsigned char* frame, int size) {
  std::lock_guard lock(m_writeLock);
  return WriteCommBlock(reinterpret_cast<const char*>(frame), size) == size;
}

void CTarvoPort::Queue(unsigned char code, std::string argument) {
  m_byCmdQueue.push_back(code);
  m_strArgQueue.push_back(std::move(argument));
}

void CTarvoPort::SendCommandArray() {
  if (m_byCmdQueue.size() != m_strArgQueue.size()) {
    vRemoveAllCmd();
    return;
  }
  if (m_byCmdQueue.empty()) {
    vChangeBaud(96, 0);
    return;
  }
  // The entries are erased only after the send, because the argument pointer points into the
  // queue's own string.
  SendCommand(m_byCmdQueue.front(), m_strArgQueue.front().c_str());
  m_byCmdQueue.erase(m_byCmdQueue.begin());
  m_strArgQueue.erase(m_strArgQueue.begin());
}

void CTarvoPort::vRemoveAllCmd() {
  m_strArgQueue.clear();
  m_strArgQueue.shrink_to_fit();
  m_byCmdQueue.clear();
  m_byCmdQueue.shrink_to_fit();
}

void CTarvoPort::vChangeBaud(unsigned char rate, int deferred) {
  const bool known = rate == 11 || rate == 19 || rate == 38 || rate == 57;
  // Rate 19 deferred gives "C19 AS"; rate 50 sent at once gives "C96 AE".
  m_strBaudCmd = platform::Format("C%d A%c", known ? rate : 96, deferred ? 'S' : 'E');
  if (deferred) {
    platform::SetThreadTimer(kSwitchTimer, kSwitchInterval);
  } else {
    SendCommand(kRateSwitch, m_strBaudCmd.c_str());
  }
}

void CTarvoPort::SendCloseGPS() {
  Queue(21, "");
}

void CTarvoPort::SendDirect(int on) {
  Queue(22, on ? "C1" : "C0");
}

void CTarvoPort::SendReadDir() {
  Queue(28, "c33");
  Queue(24, "");
  Queue(27, "");
  Queue(11, "");
}

void CTarvoPort::vGetFlashInfo() {
  Queue(15, "");
}

void CTarvoPort::vGetGPSInfo() {
  Queue(41, "");
}

void CTarvoPort::vSendGetGPS() {
  Queue(30, "");
}

void CTarvoPort::vSendSetGPS(unsigned char first, unsigned char second) {
  Queue(30, platform::Format("C%d C%d", first, second));
}
