#include "tarvo/nmea/core/checksum.h"

#include "tarvo/nmea/core/internal/word_bytes.h"

namespace tarvo::nmea {

unsigned char ChecksumOf(std::string_view sentence) {
  unsigned char sum = 0;
  std::size_t index = 1;
  if constexpr (kWordsInMemoryOrder) {
    // Whole words up to the one that holds the end of the sum, then byte by byte.
    std::uint64_t words = 0;
    for (; index + 8 <= sentence.size(); index += 8) {
      const std::uint64_t word = LoadWord(sentence.data() + index);
      if ((BytesEqual(word, '*') | BytesEqual(word, '\r') | BytesEqual(word, '\n')) != 0) break;
      words ^= word;
    }
    words ^= words >> 32;
    words ^= words >> 16;
    words ^= words >> 8;
    sum = static_cast<unsigned char>(words);
  }
  for (; index < sentence.size(); ++index) {
    const char character = sentence[index];
    if (character == '*' || character == '\r' || character == '\n') break;
    sum ^= static_cast<unsigned char>(character);
  }
  return sum;
}

}  // namespace tarvo::nmea
