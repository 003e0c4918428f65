#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace tarvo::nmea {

// Eight characters read as one word, so that a test runs on all of them at once. The answers
// give each byte's place in the word as in memory, so callers use them on little-endian
// machines and go byte by byte elsewhere.
inline constexpr bool kWordsInMemoryOrder = std::endian::native == std::endian::little;
inline constexpr std::uint64_t kEachByte = 0x0101010101010101;

inline std::uint64_t LoadWord(const char* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// The high bit of each byte of word that equals character, and of no other byte.
inline std::uint64_t BytesEqual(std::uint64_t word, char character) {
  constexpr std::uint64_t kLow7 = kEachByte * 0x7F;
  const std::uint64_t difference = word ^ (kEachByte * static_cast<unsigned char>(character));
  return ~(((difference & kLow7) + kLow7) | difference | kLow7);
}

// The place in its word of the first byte a BytesEqual answer marks.
inline std::size_t FirstMarked(std::uint64_t marks) {
  return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
}

}  // namespace tarvo::nmea
