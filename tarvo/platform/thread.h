#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "tarvo/platform/system_error.h"

namespace platform {

enum class ThreadPriority { kNormal, kBelowNormal };

/// A worker thread that ends with an exit code.
class Thread {
 public:
  Thread();
  /// Joins a thread still running. Destroyed on its own thread, it cannot wait for itself: the
  /// thread is let go and runs on to its end.
  ~Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  /// Starts body on a new thread; false (see LastError) when the system cannot start one.
  /// kBelowNormal on POSIX raises the thread's nice value by two, on Windows it is the
  /// below-normal thread priority; lowering a thread's priority needs no privilege.
  bool Start(std::function<int()> body, ThreadPriority priority = ThreadPriority::kNormal);
  /// True from Start until Join (also after the body has returned, until then).
  bool IsRunning() const { return thread_.joinable(); }
  /// True when called on this thread.
  bool IsCurrent() const;
  /// Waits until the thread has ended and returns its exit code; 0 when none was started. On
  /// the thread itself it cannot wait: returns -1 at once, and LastError says EDEADLK.
  int Join();
  /// The system call that failed last and its errno.
  SystemError LastError() const { return error_; }

 private:
  struct Shared;  ///< what the running thread uses, kept until both sides are done with it
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
  SystemError error_;
};

/// Sets the calling thread's locale by Windows locale id: 1033 English (United States), 1028
/// Chinese (Taiwan), each where the system has it installed; otherwise, and for every other id,
/// the C locale. The thread's previous locale comes back at destruction.
class ScopedThreadLocale {
 public:
  /// Sets the calling thread's locale for `locale_id`, keeping the one it replaces.
  explicit ScopedThreadLocale(unsigned locale_id);
  ~ScopedThreadLocale();
  ScopedThreadLocale(const ScopedThreadLocale&) = delete;
  ScopedThreadLocale& operator=(const ScopedThreadLocale&) = delete;

  /// The locale in use; "C" as the fallback.
  const std::string& Name() const { return name_; }

 private:
  void* locale_ = nullptr;
  void* previous_ = nullptr;
  std::string name_;
};

}  // namespace platform
