#include "tarvo/platform/thread.h"

#include <locale.h>
#include <windows.h>

#include "tarvo/platform/internal/thread_priority.h"
#include "tarvo/platform/win32/thread_locale.h"

namespace platform {

void LowerCurrentThreadPriority() {
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);  // best effort
}

ScopedThreadLocale::ScopedThreadLocale(unsigned locale_id) {
  // The runtime knows locales by name: the RFC 4646 form, or the older language_country form.
  static const char* const kEnglish[] = {"en-US", "English_United States.1252", nullptr};
  static const char* const kTaiwan[] = {"zh-TW", "Chinese (Traditional)_Taiwan.950", nullptr};
  static const char* const kNone[] = {nullptr};
  const char* const* names = locale_id == 1033 ? kEnglish : locale_id == 1028 ? kTaiwan : kNone;
  auto* scope = new win32::ThreadRuntimeLocale;
  for (; *names; ++names) {
    if (scope->Set(*names)) {
      name_ = *names;
      break;
    }
  }
  if (name_.empty()) {
    if (!scope->Set("C")) {
      // The runtime has no locale of the thread's own (msvcrt under Wine): the thread keeps
      // the process's, which is the one in use.
      delete scope;
      const char* in_use = setlocale(LC_ALL, nullptr);
      name_ = in_use ? in_use : "C";
      return;
    }
    name_ = "C";
  }
  locale_ = scope;
}

ScopedThreadLocale::~ScopedThreadLocale() {
  delete static_cast<win32::ThreadRuntimeLocale*>(locale_);
}

}  // namespace platform
