#pragma once

#include <cstdarg>
#include <string>

namespace platform {

/// printf-style formatting into a string of whatever length the result needs, always as in the
/// "C" locale (a full stop as decimal point), whatever locale the application has set.
std::string Format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string FormatList(const char* pattern, std::va_list arguments)
    __attribute__((format(printf, 1, 0)));

}  // namespace platform
