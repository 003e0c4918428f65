#include "tarvo/nmea/core/time_of_day.h"

#include "tarvo/nmea/core/internal/numbers.h"

namespace tarvo::nmea {

platform::TimeValue TimeOfDay(std::string_view hhmmss, platform::TimeValue today) {
  const ClockDigits clock = ReadClockDigits(hhmmss);
  const std::tm date = today.Local();
  return platform::TimeValue::FromLocal(date.tm_year + 1900, date.tm_mon + 1, date.tm_mday,
                                        clock.hours, clock.minutes, clock.seconds);
}

}  // namespace tarvo::nmea
