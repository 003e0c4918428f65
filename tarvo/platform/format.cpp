#include "tarvo/platform/format.h"

#include <cstdio>

namespace platform {

std::string FormatList(const char* pattern, std::va_list arguments) {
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
