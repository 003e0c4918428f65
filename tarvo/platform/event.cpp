/*
 * Lets threads sleep until a flag guarded by a mutex is set.
 */
#include "tarvo/platform/event.h"

#include <chrono>

namespace platform {

Event::Event(bool manual_reset, bool signalled)
    : manual_reset_(manual_reset), signalled_(signalled) {}

void Event::Set() {
  {
    std::lock_guard lock(mutex_);
    signalled_ = true;
  }
  // All wake even for an auto-reset event; the first to take the lock clears the flag and the rest
  // wait on.
  changed_.notify_all();
}

void Event::Reset() {
  std::lock_guard lock(mutex_);
  signalled_ = false;
}

bool Event::IsSet() const {
  std::lock_guard lock(mutex_);
  return signalled_;
}

bool Event::Wait(int timeout_ms) {
  std::unique_lock lock(mutex_);
  const auto is_set = [this] { return signalled_; };
  if (timeout_ms == kInfinite) {
    changed_.wait(lock, is_set);
  } else if (!changed_.wait_for(lock, std::chrono::milliseconds(timeout_ms), is_set)) {
    return false;
  }
  // Cleared under the lock that saw it set.
  if (!manual_reset_) signalled_ = false;
  return true;
}

}  // namespace platform
