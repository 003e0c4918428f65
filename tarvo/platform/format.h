#pragma once

#include <cstdarg>
#include <string>

#include "tarvo/platform/printf_check.h"

namespace platform {

/// printf-style formatting into a string of whatever length the result needs, always as in the
/// "C" locale (a full stop as decimal point), whatever locale the application has set.
std::string Format(const char* pattern, ...) TARVO_PRINTF_CHECK(1, 2);
std::string FormatList(const char* pattern, std::va_list arguments) TARVO_PRINTF_CHECK(1, 0);

}  // namespace platform
