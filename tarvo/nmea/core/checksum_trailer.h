#pragma once

#include <string_view>

namespace tarvo::nmea {

/// What the checksum trailer of a framed line (one that ends in CR LF) says, whatever the
/// line's decoder does with checksums: the dispatcher refuses by it, and the stream splitter
/// takes a last line without its line end as a sentence when it matches.
enum class TrailerVerdict {
  kNoChecksum,  ///< no "*": whether that is enough is the decoder's to say
  kMatches,     ///< "*", two hexadecimal digits, CR LF, and the digits are the checksum
  kMalformed,   ///< the "*" is not followed by exactly two hexadecimal digits and the line end,
                ///< as when a lost line end glues two sentences together
  kMismatch,    ///< well formed, but the digits are not the checksum
};

/// Digits are accepted in either case: NMEA writes them in upper case, but many tools and some
/// receivers write lower case, and the value is the same.
TrailerVerdict JudgeChecksumTrailer(std::string_view line);

}  // namespace tarvo::nmea
