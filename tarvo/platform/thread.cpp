#include "tarvo/platform/thread.h"

#include <atomic>
#include <cerrno>
#include <mutex>
#include <system_error>

#include "tarvo/platform/internal/thread_priority.h"

namespace platform {

namespace {

// The thread's Shared record, on that thread; null elsewhere.
thread_local const void* t_current = nullptr;

}  // namespace

struct Thread::Shared {
  std::mutex started;  // held by Start until thread_ is assigned, so the thread sees it
  std::atomic<int> exit_code{0};
};

Thread::Thread() : shared_(std::make_shared<Shared>()) {}

Thread::~Thread() {
  if (!thread_.joinable()) return;
  if (IsCurrent()) {
    thread_.detach();  // the body runs on to its end; it keeps Shared alive itself
  } else {
    thread_.join();
  }
}

bool Thread::IsCurrent() const {
  return t_current == shared_.get();
}

bool Thread::Start(std::function<int()> body, ThreadPriority priority) {
  if (thread_.joinable()) {
    error_ = SystemError{"pthread_create", EBUSY};
    return false;
  }
  try {
    std::lock_guard lock(shared_->started);
    thread_ = std::thread([shared = shared_, body = std::move(body), priority] {
      { std::lock_guard wait_for_start(shared->started); }
      t_current = shared.get();
      if (priority == ThreadPriority::kBelowNormal) LowerCurrentThreadPriority();
      shared->exit_code = body();
      t_current = nullptr;
    });
  } catch (const std::system_error& failure) {
    error_ = SystemError{"pthread_create", failure.code().value()};
    return false;
  }
  return true;
}

int Thread::Join() {
  if (IsCurrent()) {
    error_ = SystemError{"pthread_join", EDEADLK};
    return -1;
  }
  if (thread_.joinable()) thread_.join();
  return shared_->exit_code;
}

}  // namespace platform
