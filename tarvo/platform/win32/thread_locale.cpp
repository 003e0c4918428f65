/*
 * Switches the calling thread's C locale and undoes it on destruction, which must therefore happen
 * on the same thread.
 */
#include "tarvo/platform/win32/thread_locale.h"

#include <locale.h>

#include <utility>

namespace platform::win32 {

bool ThreadRuntimeLocale::Set(const char* name) {
  // A later call leaves the saved values alone, so the destructor still returns to the locale
  // before the first switch.
  if (switched_) return setlocale(LC_ALL, name) != nullptr;
  const int mode = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
  if (mode == -1) return false;
  // setlocale's answer is overwritten by the next call: keep a copy.
  const char* current = setlocale(LC_ALL, nullptr);
  std::string previous = current ? current : "";
  if (current == nullptr || setlocale(LC_ALL, name) == nullptr) {
    _configthreadlocale(mode);
    return false;
  }
  previous_ = std::move(previous);
  previous_mode_ = mode;
  switched_ = true;
  return true;
}

ThreadRuntimeLocale::~ThreadRuntimeLocale() {
  if (!switched_) return;
  // Locale first, then mode: the other way round, setlocale could change the whole process's
  // locale.
  setlocale(LC_ALL, previous_.c_str());
  _configthreadlocale(previous_mode_);
}

}  // namespace platform::win32
