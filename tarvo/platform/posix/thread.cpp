#include "tarvo/platform/thread.h"

#include <locale.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <system_error>

namespace platform {

namespace {

void LowerCurrentThreadPriority() {
  const id_t thread = static_cast<id_t>(gettid());
  errno = 0;
  const int nice_value = getpriority(PRIO_PROCESS, thread);
  if (errno == 0) setpriority(PRIO_PROCESS, thread, nice_value + 2);  // best effort
}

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

ScopedThreadLocale::ScopedThreadLocale(unsigned locale_id) {
  static const char* const kEnglish[] = {"en_US.UTF-8", "en_US.utf8", "en_US", nullptr};
  static const char* const kTaiwan[] = {"zh_TW.UTF-8", "zh_TW.utf8", "zh_TW.Big5", "zh_TW",
                                        nullptr};
  static const char* const kNone[] = {nullptr};
  const char* const* names = locale_id == 1033 ? kEnglish : locale_id == 1028 ? kTaiwan : kNone;
  locale_t chosen = nullptr;
  for (; *names && !chosen; ++names) {
    chosen = newlocale(LC_ALL_MASK, *names, nullptr);
    if (chosen) name_ = *names;
  }
  if (!chosen) {
    chosen = newlocale(LC_ALL_MASK, "C", nullptr);
    name_ = "C";
  }
  if (!chosen) return;  // out of memory: the thread keeps its locale
  locale_ = chosen;
  previous_ = uselocale(chosen);
}

ScopedThreadLocale::~ScopedThreadLocale() {
  if (!locale_) return;
  uselocale(static_cast<locale_t>(previous_));
  freelocale(static_cast<locale_t>(locale_));
}

}  // namespace platform
