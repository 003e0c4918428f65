#pragma once

#include <string>

namespace platform::win32 {

// The C runtime's locale of the calling thread, switched for a while: the thread gets a locale
// of its own (other threads keep theirs), and the destructor puts back both the locale and
// whether the thread had one of its own.
class ThreadRuntimeLocale {
 public:
  ThreadRuntimeLocale() = default;
  ~ThreadRuntimeLocale();
  ThreadRuntimeLocale(const ThreadRuntimeLocale&) = delete;
  ThreadRuntimeLocale& operator=(const ThreadRuntimeLocale&) = delete;

  // Sets the named locale ("C", "en-US", ...) for the thread; false when the runtime does not
  // know it, and the thread's locale is unchanged.
  bool Set(const char* name);

 private:
  bool switched_ = false;
  int previous_mode_ = 0;
  std::string previous_;
};

}  // namespace platform::win32
