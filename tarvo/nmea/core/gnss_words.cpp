/*
 * Turns GNSS codes into words, by exact, case-sensitive search in small constant tables or, for
 * numeric system ids, by array index. The letter and talker functions share one linear search that
 * answers null for a code it lacks, and each caller then picks its own fallback text.
 */
#include "tarvo/nmea/core/gnss_words.h"

#include <cstddef>

namespace tarvo::nmea {

namespace {

struct CodeWords {
  const char* code;
  const char* words;
};

template <std::size_t N>
const char* WordsOfCode(const CodeWords (&table)[N], const std::string& code) {
  for (const CodeWords& word : table)
    if (code == word.code) return word.words;
  return nullptr;
}

}  // namespace

std::string ModeIndicatorWords(const std::string& letter) {
  static const CodeWords kModes[] = {
      {"A", "autonomous"}, {"D", "differential"}, {"E", "estimated (dead reckoning)"},
      {"F", "float RTK"},  {"M", "manual input"}, {"N", "data not valid"},
      {"P", "precise"},    {"R", "RTK fixed"},    {"S", "simulator"},
  };
  const char* words = WordsOfCode(kModes, letter);
  return words != nullptr ? words : "unknown mode " + letter;
}

std::string NavigationalStatusWords(const std::string& letter) {
  static const CodeWords kStatuses[] = {
      {"S", "safe"}, {"C", "caution"}, {"U", "unsafe"}, {"V", "not valid for navigation"}};
  const char* words = WordsOfCode(kStatuses, letter);
  return words != nullptr ? words : "unknown navigational status " + letter;
}

std::string SystemIdWords(int system_id) {
  static const char* const kSystems[] = {"GPS", "GLONASS", "Galileo", "BeiDou", "QZSS", "NavIC"};
  // Ids start at 1 and the array at 0, so 3 reads kSystems[2], "Galileo"; 0 and 7 fall through to
  // "system 0" and "system 7".
  if (system_id >= 1 && system_id <= 6) return kSystems[system_id - 1];
  return "system " + std::to_string(system_id);
}

std::string SystemOfTalker(const std::string& talker) {
  static const CodeWords kTalkers[] = {
      {"GP", "GPS"},  {"GL", "GLONASS"}, {"GA", "Galileo"}, {"GB", "BeiDou"}, {"BD", "BeiDou"},
      {"GQ", "QZSS"}, {"QZ", "QZSS"},    {"GI", "NavIC"},   {"GN", "GNSS"},
  };
  const char* system = WordsOfCode(kTalkers, talker);
  // The null has to be replaced before the return, because a std::string must not be built from a
  // null pointer.
  return system != nullptr ? system : "";
}

}  // namespace tarvo::nmea
