#pragma once

#include <cstdarg>
#include <string>

namespace platform {

// vsnprintf into a string of the length the result needs, in the thread's locale as it is.
std::string PrintToString(const char* pattern, std::va_list arguments);

// printf-style formatting with a full stop as decimal point whatever the locale, for a C
// runtime that cannot switch one thread to "C": each conversion is formatted on its own, and
// a floating one gets its decimal point replaced. A conversion it does not know ends the text
// there, with nothing more taken from the arguments.
std::string FormatWithFullStop(const char* pattern, std::va_list arguments);

}  // namespace platform
