/*
 * Formats printf patterns into strings, trying a stack buffer first and allocating the exact
 * length only for longer results.
 */
#include "tarvo/platform/format.h"

#include <array>
#include <cstdio>

#include "tarvo/platform/internal/full_stop_format.h"

namespace platform {

std::string PrintToString(const char* pattern, std::va_list arguments) {
  // Most texts fit a small buffer: one pass formats them; a longer one is measured first.
  std::array<char, 256> buffer;
  // The first vsnprintf uses up arguments, so a second pass needs its own copy, ended on each way
  // out.
  std::va_list retry;
  va_copy(retry, arguments);
  const int length = std::vsnprintf(buffer.data(), buffer.size(), pattern, arguments);
  if (length <= 0) {
    va_end(retry);
    return {};
  }
  if (static_cast<std::size_t>(length) < buffer.size()) {
    va_end(retry);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
  }
  std::string text(static_cast<std::size_t>(length), '\0');
  // The extra byte is the terminator, which lands on the string's own.
  std::vsnprintf(text.data(), text.size() + 1, pattern, retry);
  va_end(retry);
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
