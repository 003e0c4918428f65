#include "tarvo/nmea/core/checksum.h"

namespace tarvo::nmea {

unsigned char ChecksumOf(std::string_view sentence) {
  unsigned char sum = 0;
  for (std::size_t index = 1; index < sentence.size(); ++index) {
    const char character = sentence[index];
    if (character == '*' || character == '\r' || character == '\n') break;
    sum ^= static_cast<unsigned char>(character);
  }
  return sum;
}

}  // namespace tarvo::nmea
