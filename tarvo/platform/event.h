#pragma once

#include <condition_variable>
#include <mutex>

namespace platform {

/// A signal one thread sets and others wait for. A manual-reset event stays set until Reset; an
/// auto-reset event lets one waiter through and clears itself.
class Event {
 public:
  static constexpr int kInfinite = -1;  ///< a Wait without a time limit

  /// An event that is manual-reset or auto-reset, set from the start or not.
  explicit Event(bool manual_reset = true, bool signalled = false);
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  /// Sets the event: waiters go through (one of them, for an auto-reset event).
  void Set();
  /// Clears the event.
  void Reset();
  /// Whether the event is set now.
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
