#include "tarvo/platform/time_value.h"

#include "tarvo/platform/internal/c_locale.h"

#include <array>

namespace platform {

TimeValue TimeValue::Now() {
  return TimeValue(std::time(nullptr));
}

TimeValue TimeValue::FromLocal(int year, int month, int day, int hour, int minute, int second) {
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  parts.tm_isdst = -1;
  const std::time_t seconds = mktime(&parts);
  // mktime answers -1 for a date it cannot represent; keep that as "no time".
  return TimeValue(seconds == static_cast<std::time_t>(-1) ? 0 : seconds);
}

std::tm TimeValue::Local() const {
  std::tm parts{};
  localtime_r(&seconds_, &parts);
  return parts;
}

std::string TimeValue::Format(const char* pattern) const {
  const std::tm parts = Local();
  const CLocaleScope c_locale;  // "%p" and month names as in "C", whatever the user's locale
  std::array<char, 256> buffer{};
  const std::size_t length = std::strftime(buffer.data(), buffer.size(), pattern, &parts);
  return std::string(buffer.data(), length);
}

}  // namespace platform
