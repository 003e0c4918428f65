#include "tarvo/platform/format.h"
#include "tarvo/platform/internal/full_stop_format.h"

namespace platform {

std::string FormatList(const char* pattern, std::va_list arguments) {
  // The C runtime's locale is the whole process's: no thread can switch to "C" for a moment,
  // so the decimal points are put right after formatting.
  return FormatWithFullStop(pattern, arguments);
}

}  // namespace platform
