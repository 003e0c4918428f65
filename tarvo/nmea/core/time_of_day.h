#pragma once

#include <string_view>

#include "tarvo/platform/time_value.h"

namespace tarvo::nmea {

/// The clock time of an hhmmss text on the local calendar date of `today`, read as local
/// clock time (TimeOfDayOnDate).
platform::TimeValue TimeOfDay(std::string_view hhmmss, platform::TimeValue today);

/// The clock time of an hhmmss text on a local calendar date. Text that is no time of day in
/// range (IsTimeOutOfRange) reads as an empty one: midnight, never hours or minutes carried
/// into a later day. Fractions of a second are dropped, and the leap second 23:59:60, which a
/// time value cannot hold, is 23:59:59, so that it stays on its date.
platform::TimeValue TimeOfDayOnDate(std::string_view hhmmss, int year, int month, int day);

}  // namespace tarvo::nmea
