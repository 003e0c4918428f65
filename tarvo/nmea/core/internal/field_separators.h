#pragma once

#include <cstdint>
#include <string_view>

#include "tarvo/nmea/core/internal/word_bytes.h"

namespace tarvo::nmea {

inline std::uint64_t SeparatorsIn(std::uint64_t word) {
  return BytesEqual(word, ',') | BytesEqual(word, '*');
}

// Calls found(at) for each "," or "*" at or after `from` in text, in order, while it answers
// true. Field readers index every sentence this way, so it tests eight characters at a time.
template <typename Found>
void ForEachFieldSeparator(std::string_view text, std::size_t from, Found found) {
  std::size_t at = from;
  if constexpr (kWordsInMemoryOrder) {
    for (; at + 8 <= text.size(); at += 8) {
      for (std::uint64_t marks = SeparatorsIn(LoadWord(text.data() + at)); marks != 0;
           marks &= marks - 1) {
        if (!found(at + FirstMarked(marks))) return;
      }
    }
  }
  for (; at < text.size(); ++at) {
    if ((text[at] == ',' || text[at] == '*') && !found(at)) return;
  }
}

// The first "," or "*" at or after `from` in text, or npos.
inline std::size_t FindFieldSeparator(std::string_view text, std::size_t from) {
  std::size_t first = std::string_view::npos;
  ForEachFieldSeparator(text, from, [&first](std::size_t at) {
    first = at;
    return false;
  });
  return first;
}

}  // namespace tarvo::nmea
