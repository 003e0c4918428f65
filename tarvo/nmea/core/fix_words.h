#pragma once

#include <string>

#include "tarvo/nmea/core/response.h"
#include "tarvo/platform/time_value.h"

namespace tarvo::nmea {

/// How the description of a fix begins: "At 12:35.19 PM UTC, " from the time of data field
/// `time_field`, or "Data not valid: at 12:35.19 PM UTC, " when the sentence says its own data
/// is not valid (RESPONSE::SaysDataValid).
std::string FixOpeningWords(const RESPONSE& decoder, platform::TimeValue time, int time_field);

/// Who puts the fix at its position: "you were at " for valid data, "the receiver reported "
/// for data the sentence calls not valid.
std::string FixPositionWords(const RESPONSE& decoder);

}  // namespace tarvo::nmea
