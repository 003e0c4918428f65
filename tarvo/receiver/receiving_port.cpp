#include "tarvo/receiver/receiving_port.h"

#include <algorithm>
#include <thread>
#include <utility>
#include <vector>

#include "tarvo/platform/serial_device.h"
#include "tarvo/serial/open_failure.h"

namespace tarvo {
namespace {

// A piece that carries no bytes: something that happened now.
ReceivedPiece Happening(ReceivedPiece::Kind kind) {
  ReceivedPiece piece;
  piece.kind = kind;
  piece.arrival = std::chrono::system_clock::now();
  return piece;
}

}  // namespace

ReceivingPort::ReceivingPort(std::size_t queue_limit, StreamSplitter::Limits limits)
    : splitter_(limits), queue_limit_(queue_limit > 0 ? queue_limit : 1), limits_(limits) {
  m_bSuppressTimer1 = 1;  // the port times replies itself, not on a main window's timer 3
}

ReceivingPort::~ReceivingPort() {
  Close();  // the reader thread uses this object's members: it stops before they go
}

bool ReceivingPort::Open(const std::string& device, std::uint32_t bit_rate) {
  _DcdTx settings;
  settings.strPort = device;
  settings.dwBaudRate = bit_rate;
  settings.nByteSize = 8;  // and no parity, one stop bit, no flow control: zero in the record
  return Open(settings);
}

bool ReceivingPort::Open(const _DcdTx& settings) {
  if (m_bOpen) return false;  // the reader thread runs: nothing here may change under it
  {
    std::lock_guard lock(mutex_);
    dropped_ = 0;
  }
  return OpenDevice(settings);
}

bool ReceivingPort::OpenDevice(const _DcdTx& settings) {
  away_since_.reset();
  device_ = settings.strPort;
  settings_ = settings;
  {
    std::lock_guard lock(mutex_);
    received_.clear();
    lost_ = false;
  }
  splitter_ = StreamSplitter(limits_);
  loss_reported_ = false;
  pending_.reset();
  no_replies_.clear();
  _DcdTx copy = settings;
  return OpenConnection(&copy, 1) != 0;
}

std::string ReceivingPort::OpenFailure() const {
  return serial::DescribeOpenFailure(*this, device_);
}

void ReceivingPort::Close() {
  away_since_.reset();
  CloseConnection();
  // The reader thread has stopped: what the splitter still holds is handed over as pieces.
  std::vector<ReceivedPiece> pieces;
  splitter_.Flush(pieces);
  Deliver(pieces, false);
  vRemoveAllCmd();
  pending_.reset();
}

void ReceivingPort::QueueCommand(unsigned char code, const std::string& argument) {
  m_byCmdQueue.push_back(code);
  m_strArgQueue.push_back(argument);
  if (!pending_) SendNextCommand();
}

void ReceivingPort::SendNextCommand() {
  if (m_byCmdQueue.empty() || !m_bConnected) return;
  const unsigned char code = m_byCmdQueue.front();
  SendCommandArray();
  pending_ = PendingCommand{code, Clock::now() + kReplyTime};
}

ReceivedPiece ReceivingPort::AnswerUnsent() {
  ReceivedPiece no_reply = Happening(ReceivedPiece::kNoReply);
  no_reply.command = m_byCmdQueue.front();
  m_byCmdQueue.erase(m_byCmdQueue.begin());
  if (!m_strArgQueue.empty()) m_strArgQueue.erase(m_strArgQueue.begin());
  return no_reply;
}

void ReceivingPort::Settle(ReceivedPiece& piece) {
  piece.command = pending_->code;
  pending_.reset();
  m_nPending = 0;
  SendNextCommand();
}

void ReceivingPort::Credit(ReceivedPiece& reply) {
  const int code = reply.ReplyCode();
  if (pending_ && pending_->code == code) return Settle(reply);
  const auto late = std::find(no_replies_.begin(), no_replies_.end(), code);
  if (late == no_replies_.end()) {
    reply.unsolicited = true;
    return;
  }
  no_replies_.erase(late);  // one reply per command
  reply.kind = ReceivedPiece::kLateReply;
  reply.command = code;
}

std::optional<ReceivedPiece> ReceivingPort::Take(std::chrono::milliseconds wait) {
  const Clock::time_point until = Clock::now() + wait;
  if (away_since_) return LookForDevice(until);
  if (!pending_) SendNextCommand();  // commands queued through the base class's requests
  // A port that is not open cannot send what is queued: each command is answered at once,
  // after the pieces received before.
  const bool unsendable = !m_bOpen && !m_byCmdQueue.empty();
  for (;;) {
    std::optional<ReceivedPiece> piece;
    {
      std::unique_lock lock(mutex_);
      const Clock::time_point wake = unsendable ? Clock::now()
                                     : pending_ ? std::min(until, pending_->deadline)
                                                : until;
      arrived_.wait_until(lock, wake,
                          [this] { return !received_.empty() || (lost_ && !loss_reported_); });
      if (!received_.empty()) {
        piece = std::move(received_.front());
        received_.pop_front();
      } else if (lost_ && !loss_reported_) {
        loss_reported_ = true;
        piece = Happening(ReceivedPiece::kDeviceLost);
      }
    }
    if (piece) {
      if (piece->kind == ReceivedPiece::kReply) Credit(*piece);
      if (piece->kind == ReceivedPiece::kDeviceLost) LoseDevice();
      return piece;
    }
    if (unsendable) return AnswerUnsent();
    if (pending_ && Clock::now() >= pending_->deadline) {
      no_replies_.push_back(pending_->code);
      if (no_replies_.size() > kRememberedNoReplies) no_replies_.pop_front();
      ReceivedPiece no_reply = Happening(ReceivedPiece::kNoReply);
      Settle(no_reply);
      return no_reply;
    }
    if (Clock::now() >= until) return std::nullopt;
  }
}

void ReceivingPort::LoseDevice() {
  Close();
  if (!reopen_when_back_) return;
  away_since_ = Clock::now();
  next_look_ = *away_since_ + kLookInterval;
}

std::optional<ReceivedPiece> ReceivingPort::LookForDevice(Clock::time_point until) {
  for (;;) {
    if (Clock::now() >= next_look_) {
      next_look_ = Clock::now() + kLookInterval;
      const Clock::time_point since = *away_since_;
      // A device that is there but will not open yet (still being set up) is tried again.
      if (platform::SerialDevice::Exists(device_) && OpenDevice(settings_)) {
        last_absence_ = Clock::now() - since;
        SendNextCommand();  // one queued while the device was away
        return Happening(ReceivedPiece::kDeviceBack);
      }
      away_since_ = since;  // a failed opening ended the waiting: it goes on
    }
    if (next_look_ >= until) {
      std::this_thread::sleep_until(until);
      return std::nullopt;
    }
    std::this_thread::sleep_until(next_look_);
  }
}

std::size_t ReceivingPort::Dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

void ReceivingPort::ReadProc(char* data, int length) {
  std::vector<ReceivedPiece> pieces;
  splitter_.Feed(data, length > 0 ? static_cast<std::size_t>(length) : 0, pieces);
  Deliver(pieces, false);
}

void ReceivingPort::OnDeviceLost() {
  std::vector<ReceivedPiece> pieces;
  splitter_.Flush(pieces);  // what was cut short by the loss comes as noise
  Deliver(pieces, true);
}

void ReceivingPort::Deliver(std::vector<ReceivedPiece>& pieces, bool lost) {
  if (pieces.empty() && !lost) return;
  const auto now = std::chrono::system_clock::now();
  {
    std::lock_guard lock(mutex_);
    for (ReceivedPiece& piece : pieces) {
      piece.arrival = now;
      received_.push_back(std::move(piece));
      if (received_.size() > queue_limit_) {
        received_.pop_front();
        ++dropped_;
      }
    }
    lost_ = lost_ || lost;
  }
  arrived_.notify_one();
}

}  // namespace tarvo
