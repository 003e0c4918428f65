/*
 * Adjusts the calling thread alone: its nice value, and its locale for the lifetime of a scope
 * object.
 */
#include "tarvo/platform/thread.h"

#include <locale.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>

#include "tarvo/platform/internal/thread_priority.h"

namespace platform {

void LowerCurrentThreadPriority() {
  const id_t thread = static_cast<id_t>(gettid());
  // -1 is also a valid nice value, so only errno, cleared beforehand, tells a failure from a
  // result.
  errno = 0;
  const int nice_value = getpriority(PRIO_PROCESS, thread);
  if (errno == 0) setpriority(PRIO_PROCESS, thread, nice_value + 2);  // best effort
}

ScopedThreadLocale::ScopedThreadLocale(unsigned locale_id) {
  static const char* const kEnglish[] = {"en_US.UTF-8", "en_US.utf8", "en_US", nullptr};
  static const char* const kTaiwan[] = {"zh_TW.UTF-8", "zh_TW.utf8", "zh_TW.Big5", "zh_TW",
                                        nullptr};
  static const char* const kNone[] = {nullptr};
  // Any other id, say 1031, gets the empty list: the loop below ends at once and the "C" fallback
  // applies.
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
  // The former locale goes back first, because a locale still in use must not be freed. uselocale
  // acts on the calling thread, so destruction belongs on the constructing thread.
  uselocale(static_cast<locale_t>(previous_));
  freelocale(static_cast<locale_t>(locale_));
}

}  // namespace platform
