#pragma once

#include <string_view>

#include "tarvo/platform/time_value.h"

namespace tarvo::nmea {

/// The clock time of an hhmmss text on the local calendar date of `today`, read as local
/// clock time. Characters 1-2, 3-4 and 5-6 are read as three numbers; a pair that is no number
/// or lies beyond the text's end reads 0, and characters after the sixth (fractions of a
/// second) are ignored. Callers check the text first (IsTimeOutOfRange).
platform::TimeValue TimeOfDay(std::string_view hhmmss, platform::TimeValue today);

}  // namespace tarvo::nmea
