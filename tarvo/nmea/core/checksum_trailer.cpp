#include "tarvo/nmea/core/checksum_trailer.h"

#include "tarvo/nmea/core/checksum.h"

namespace tarvo::nmea {
namespace {

// The value of a hexadecimal digit of either case, or -1.
int DigitValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return -1;
}

}  // namespace

TrailerVerdict JudgeChecksumTrailer(std::string_view line) {
  const std::size_t star = line.find('*', 1);
  if (star == std::string_view::npos) return TrailerVerdict::kNoChecksum;
  if (line.size() != star + 5 || line.substr(star + 3) != "\r\n") return TrailerVerdict::kMalformed;
  const int high = DigitValue(line[star + 1]);
  const int low = DigitValue(line[star + 2]);
  if (high < 0 || low < 0) return TrailerVerdict::kMalformed;
  return high * 16 + low == ChecksumOf(line) ? TrailerVerdict::kMatches : TrailerVerdict::kMismatch;
}

}  // namespace tarvo::nmea
