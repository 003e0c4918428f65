#include "tarvo/platform/system_error.h"

#include <cstring>

#include "tarvo/platform/format.h"

namespace platform {

std::string SystemError::Text() const {
  if (!*this) return {};
  char message[128] = {};
  // The GNU strerror_r may return a static text instead of filling the buffer.
  const char* text = strerror_r(number, message, sizeof message);
  return Format("%s: %s (%d)", call, text, number);
}

}  // namespace platform
