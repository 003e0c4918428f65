#pragma once

#include <atomic>

namespace platform {

// The system calls a backend makes through a seam (Calls, a class of virtual members that go
// straight to the system): the system's own unless a test installed others.
template <typename Calls>
class InstalledCalls {
 public:
  Calls& Get() { return *installed_.load(std::memory_order_acquire); }
  // Installs calls for the whole process (null: the system's again); returns the previous ones,
  // null for the system's.
  Calls* Install(Calls* calls) {
    Calls* previous = installed_.exchange(calls ? calls : &system_);
    return previous == &system_ ? nullptr : previous;
  }

 private:
  Calls system_;
  std::atomic<Calls*> installed_{&system_};
};

}  // namespace platform
