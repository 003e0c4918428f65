/*
 * Judges a line's checksum trailer by its shape first and its value second.
 */
#include "tarvo/nmea/core/checksum_trailer.h"

#include "tarvo/nmea/core/checksum.h"
#include "tarvo/nmea/core/hex_digit.h"

namespace tarvo::nmea {

TrailerVerdict JudgeChecksumTrailer(std::string_view line) {
  const std::size_t star = line.find('*', 1);
  if (star == std::string_view::npos) return TrailerVerdict::kNoChecksum;
  // The length test comes first so that the indexing below stays in bounds: in "$A*41" with CR LF
  // the star is at 2 and the size is 7.
  if (line.size() != star + 5 || line.substr(star + 3) != "\r\n") return TrailerVerdict::kMalformed;
  const int high = HexDigitValue(line[star + 1]);
  const int low = HexDigitValue(line[star + 2]);
  if (high < 0 || low < 0) return TrailerVerdict::kMalformed;
  return high * 16 + low == ChecksumOf(line) ? TrailerVerdict::kMatches : TrailerVerdict::kMismatch;
}

}  // namespace tarvo::nmea
