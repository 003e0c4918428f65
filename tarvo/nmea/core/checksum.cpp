/*
 * Finds where a sentence's data fields end and takes the exclusive-or of the characters before
 * that point. Both walks skip the start character, go eight bytes at a time where byte order
 * allows, and finish the rest singly.
 */
#include "tarvo/nmea/core/checksum.h"

#include <algorithm>

#include "tarvo/nmea/core/internal/word_bytes.h"

namespace tarvo::nmea {

std::size_t TrailerStart(std::string_view sentence) {
  std::size_t index = 1;
  if constexpr (kWordsInMemoryOrder) {
    for (; index + 8 <= sentence.size(); index += 8) {
      const std::uint64_t word = LoadWord(sentence.data() + index);
      const std::uint64_t ends =
          BytesEqual(word, '*') | BytesEqual(word, '\r') | BytesEqual(word, '\n');
      if (ends != 0) return index + FirstMarked(ends);
    }
  }
  for (; index < sentence.size(); ++index) {
    const char character = sentence[index];
    if (character == '*' || character == '\r' || character == '\n') return index;
  }
  return std::string_view::npos;
}

unsigned char ChecksumOf(std::string_view sentence) {
  // Without a trailer TrailerStart gives npos, which the minimum turns into the text's length; for
  // an empty sentence that is 0 and neither loop runs.
  const std::size_t end = std::min(TrailerStart(sentence), sentence.size());
  std::size_t index = 1;
  unsigned char sum = 0;
  if constexpr (kWordsInMemoryOrder) {
    std::uint64_t words = 0;
    for (; index + 8 <= end; index += 8) words ^= LoadWord(sentence.data() + index);
    // Exclusive-or ignores order, so folding 64 bits to 32, 16 and then 8 leaves the sum of all
    // eight bytes in the low byte.
    words ^= words >> 32;
    words ^= words >> 16;
    words ^= words >> 8;
    sum = static_cast<unsigned char>(words);
  }
  for (; index < end; ++index) sum ^= static_cast<unsigned char>(sentence[index]);
  return sum;
}

}  // namespace tarvo::nmea
