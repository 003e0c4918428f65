#include "tarvo/platform/internal/c_locale.h"

#include <locale.h>

namespace platform {
namespace {

// Made once and kept for the life of the process: threads switch to it and back.
locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return locale;
}

}  // namespace

CLocaleScope::CLocaleScope() {
  const locale_t c_locale = CLocale();
  if (c_locale == static_cast<locale_t>(0)) return;
  const locale_t previous = uselocale(c_locale);
  if (previous != static_cast<locale_t>(0)) previous_ = previous;
}

CLocaleScope::~CLocaleScope() {
  if (previous_ != nullptr) uselocale(static_cast<locale_t>(previous_));
}

}  // namespace platform
