#pragma once

#include <ctime>
#include <string>

namespace platform {

/// Calendar time in whole seconds.
class TimeValue {
 public:
  TimeValue() = default;  ///< 0: the start of 1970
  /// The moment `seconds` after the start of 1970.
  explicit TimeValue(std::time_t seconds) : seconds_(seconds) {}

  /// The present moment, to the second.
  static TimeValue Now();
  /// Local date and clock time; the daylight-saving state is left to the
  /// platform (as mktime does with tm_isdst = -1). Out-of-range values normalise; a date
  /// that cannot be represented, or a year or month too far out to offset from 1900 or from
  /// January within an int, gives no time (0).
  static TimeValue FromLocal(int year, int month, int day, int hour, int minute, int second);

  std::time_t Seconds() const { return seconds_; }  ///< seconds since the start of 1970
  std::tm Local() const;                            ///< broken down in local time
  std::string Format(const char* pattern) const;    ///< strftime in local time, "C" locale names

  friend bool operator==(TimeValue, TimeValue) = default;  ///< copies every member

 private:
  std::time_t seconds_ = 0;
};

}  // namespace platform
