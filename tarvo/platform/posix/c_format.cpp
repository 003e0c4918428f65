#include "tarvo/platform/format.h"
#include "tarvo/platform/internal/c_locale.h"
#include "tarvo/platform/internal/full_stop_format.h"

namespace platform {

std::string FormatList(const char* pattern, std::va_list arguments) {
  // "%f" takes the locale's decimal point; text made here is read by programs, not by the
  // user's locale, so the thread formats it as in "C".
  const CLocaleScope c_locale;
  return PrintToString(pattern, arguments);
}

}  // namespace platform
