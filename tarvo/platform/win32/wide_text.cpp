/*
 * Converts between UTF-8 and UTF-16 in two passes, the first measuring and the second filling a
 * string of exactly that size. Failure and empty input both give an empty string.
 */
#include "tarvo/platform/win32/wide_text.h"

#include <windows.h>

#include <limits>

namespace platform::win32 {

std::wstring Widen(const std::string& text) {
  // The Windows calls take lengths as int and treat a length of 0 as an error, so both cases stop
  // here.
  if (text.empty() || text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string Narrow(const wchar_t* text, std::size_t length) {
  if (length == 0 || length > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
  const int size = static_cast<int>(length);
  // The explicit length means no terminator is needed or counted, and embedded zeros are kept.
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, size, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string narrow(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, size, narrow.data(), bytes, nullptr, nullptr);
  return narrow;
}

std::string Narrow(const std::wstring& text) {
  return Narrow(text.data(), text.size());
}

}  // namespace platform::win32
