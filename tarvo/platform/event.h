#pragma once

#include <condition_variable>
#include <mutex>

namespace platform {

/// A signal one thread sets and others wait for. A manual-reset event stays set until Reset; an
/// auto-reset event lets one waiter through and clears itself.
class Event {
 public:
  static constexpr int kInfinite = -1;

  explicit Event(bool manual_reset = true, bool signalled = false);
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Set();
  void Reset();
  bool IsSet() const;
  /// True when the event was set within timeout_ms (kInfinite: no limit).
  bool Wait(int timeout_ms = kInfinite);

 private:
  const bool manual_reset_;
  bool signalled_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
};

}  // namespace platform
