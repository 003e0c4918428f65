#include "tarvo/platform/format.h"

#include <cstdio>

#include "tarvo/platform/internal/c_locale.h"

namespace platform {

std::string FormatList(const char* pattern, std::va_list arguments) {
  // "%f" takes the locale's decimal point; text made here is read by programs, not by the
  // user's locale, so it is always formatted as in "C".
  const CLocaleScope c_locale;
  std::va_list measuring;
  va_copy(measuring, arguments);
  const int length = std::vsnprintf(nullptr, 0, pattern, measuring);
  va_end(measuring);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length), '\0');
  std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
  return text;
}

std::string Format(const char* pattern, ...) {
  std::va_list arguments;
  va_start(arguments, pattern);
  std::string text = FormatList(pattern, arguments);
  va_end(arguments);
  return text;
}

}  // namespace platform
