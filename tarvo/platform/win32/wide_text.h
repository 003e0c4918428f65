#pragma once

#include <cstddef>
#include <string>

namespace platform::win32 {

// UTF-8 (the library's text) to UTF-16 (the Windows "W" calls' text) and back. Bytes that are
// not UTF-8, or UTF-16 that is not well formed, become U+FFFD.
std::wstring Widen(const std::string& text);
std::string Narrow(const wchar_t* text, std::size_t length);
std::string Narrow(const std::wstring& text);

}  // namespace platform::win32
