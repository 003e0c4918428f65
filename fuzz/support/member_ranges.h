#pragma once

#include <string>

#include "tarvo/nmea/core/response.h"

namespace tarvo::fuzz {

// For a decoder that has just taken `line` in: no member it holds lies outside its range. A
// position half with a hemisphere has minutes below 60 and at most 90 (latitude) or 180
// (longitude) degrees, and no number is infinite or not a number. Stops the run (Check)
// otherwise.
void CheckMemberRanges(const RESPONSE& decoder, const std::string& line);

}  // namespace tarvo::fuzz
