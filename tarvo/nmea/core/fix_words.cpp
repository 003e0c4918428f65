/*
 * Builds the two phrases that open a fix description; both ask the decoder's SaysDataValid, so the
 * time and the position are worded for the same validity.
 */
#include "tarvo/nmea/core/fix_words.h"

#include "tarvo/nmea/core/value_words.h"

namespace tarvo::nmea {

std::string FixOpeningWords(const RESPONSE& decoder, platform::TimeValue time, int time_field) {
  const std::string clock = ClockTimeWords(IsFieldGiven(decoder, time_field), time, " UTC");
  return (decoder.SaysDataValid() ? "At " : "Data not valid: at ") + clock + ", ";
}

std::string FixPositionWords(const RESPONSE& decoder) {
  return decoder.SaysDataValid() ? "you were at " : "the receiver reported ";
}

}  // namespace tarvo::nmea
