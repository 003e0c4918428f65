#pragma once

#include <string>
#include <string_view>

#include "tarvo/nmea/core/enumerations.h"

namespace tarvo::nmea {

/// The NMEA checksum of a sentence: the exclusive-or of every character after the start
/// character up to the "*", CR or LF that ends the data fields (or the end of the text).
unsigned char ChecksumOf(std::string_view sentence);

/// Where the data fields of a sentence end: its first "*", CR or LF after the start character,
/// or npos when it has none.
std::size_t TrailerStart(std::string_view sentence);

/// Whether the checksum digits of a sentence, read into a number by `read_digits`, differ
/// from its checksum: NMEA_UNKNOWN when there are no digits. The sentence reader and the light
/// reader read the digits each in their own way, so the reading is theirs to give.
template <class ReadDigits>
_NMEA0183_BOOLEAN IsChecksumBad(std::string_view sentence, const std::string& digits,
                                ReadDigits read_digits) {
  if (digits.empty()) return NMEA_UNKNOWN;
  return read_digits(digits) == ChecksumOf(sentence) ? NMEA_FALSE : NMEA_TRUE;
}

}  // namespace tarvo::nmea
