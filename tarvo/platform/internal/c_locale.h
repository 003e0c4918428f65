#pragma once

namespace platform {

// While it lives, the calling thread formats numbers and times as in the "C" locale (a full
// stop as decimal point, English AM/PM), whatever locale the application has set, so that
// text built for sentences and plain English is the same everywhere. Other threads are not
// touched. If the platform cannot provide the "C" locale, the thread's locale stays.
class CLocaleScope {
 public:
  CLocaleScope();
  ~CLocaleScope();
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  void* previous_ = nullptr;  // the thread's locale before, or null when unchanged
};

}  // namespace platform
