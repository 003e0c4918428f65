/*
 * Hands bytes from the reader thread to the application through one buffer guarded by a mutex.
 * ReadProc appends and OnDeviceLost marks the end, both waking Take, which empties the buffer.
 */
#include "tarvo/receiver/raw_port.h"

#include "tarvo/serial/open_failure.h"

namespace tarvo {

RawPort::RawPort(std::size_t hold_limit) : hold_limit_(hold_limit > 0 ? hold_limit : 1) {}

RawPort::~RawPort() {
  Close();  // the reader thread uses this object's members: it stops before they go
}

bool RawPort::Open(const _DcdTx& settings) {
  if (m_bOpen) return false;  // the reader thread runs: nothing here may change under it
  device_ = settings.strPort;
  {
    std::lock_guard lock(mutex_);
    // Reset before the connection opens, since the reader thread may deliver bytes as soon as it
    // runs.
    received_.clear();
    dropped_ = 0;
    lost_ = false;
  }
  _DcdTx copy = settings;
  return OpenConnection(&copy, 1) != 0;
}

std::string RawPort::OpenFailure() const {
  return serial::DescribeOpenFailure(*this, device_);
}

void RawPort::Close() {
  CloseConnection();
}

std::string RawPort::Take(std::chrono::milliseconds wait) {
  std::unique_lock lock(mutex_);
  // The condition is tested before waiting, so bytes already held return at once, and a lost
  // device does not cost the full wait.
  arrived_.wait_for(lock, wait, [this] { return !received_.empty() || lost_; });
  std::string taken;
  taken.swap(received_);
  return taken;
}

bool RawPort::Lost() const {
  std::lock_guard lock(mutex_);
  return lost_ && received_.empty();
}

std::size_t RawPort::Dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

void RawPort::ReadProc(char* data, int length) {
  if (length <= 0) return;
  {
    std::lock_guard lock(mutex_);
    received_.append(data, static_cast<std::size_t>(length));
    // With a limit of 4 and "abc" held, "def" leaves "cdef" and adds 2 to the dropped count.
    if (received_.size() > hold_limit_) {
      const std::size_t excess = received_.size() - hold_limit_;
      received_.erase(0, excess);
      dropped_ += excess;
    }
  }
  arrived_.notify_one();
}

void RawPort::OnDeviceLost() {
  {
    std::lock_guard lock(mutex_);
    lost_ = true;
  }
  arrived_.notify_one();
}

}  // namespace tarvo
