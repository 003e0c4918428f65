/*
 * Places an hhmmss text on a local calendar date as a platform time value; text that fails the
 * time-of-day check counts as empty.
 */
#include "tarvo/nmea/core/time_of_day.h"

#include <algorithm>

#include "tarvo/nmea/core/internal/numbers.h"
#include "tarvo/nmea/core/utc_fields.h"

namespace tarvo::nmea {

platform::TimeValue TimeOfDay(std::string_view hhmmss, platform::TimeValue today) {
  const std::tm date = today.Local();
  return TimeOfDayOnDate(hhmmss, date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
}

platform::TimeValue TimeOfDayOnDate(std::string_view hhmmss, int year, int month, int day) {
  const ClockDigits clock = ReadClockDigits(TimeOfDayOfField(hhmmss) ? hhmmss : std::string_view());
  // The check lets a second above 59 through only as 23:59:60, so the clamp changes no other time.
  return platform::TimeValue::FromLocal(year, month, day, clock.hours, clock.minutes,
                                        std::min(clock.seconds, 59));
}

}  // namespace tarvo::nmea
