/*
 * Helps descriptions word a member by whether its field was given, so that absent values are not
 * written as readings.
 */
#include "tarvo/nmea/core/value_words.h"

#include <cstdarg>

#include "tarvo/platform/format.h"

namespace tarvo::nmea {

bool IsFieldGiven(const RESPONSE& decoder, int field) {
  return !decoder.Presence.IsRecorded() || decoder.IsFieldPresent(field) != 0;
}

std::string WordsIfPresent(bool present, const char* absent, const char* pattern, ...) {
  if (!present) return absent;
  std::va_list arguments;
  va_start(arguments, pattern);
  // The text is held in a local so that va_end runs before the return.
  std::string text = platform::FormatList(pattern, arguments);
  va_end(arguments);
  return text;
}

std::string ClockTimeWords(bool present, platform::TimeValue time, const char* zone) {
  if (!present) return "a time that is not available";
  return time.Format("%I:%M.%S %p") + zone;
}

}  // namespace tarvo::nmea
