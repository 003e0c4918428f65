#pragma once

#include <array>
#include <string_view>

#include "tarvo/nmea/core/enumerations.h"

// The letter each enumerator is written as, and its name, for every field enumeration.
// Readers match a whole field against these letters; writers emit them; printers use the names.
namespace tarvo::nmea {

template <class Enumeration>
struct Letter {
  Enumeration value;
  const char* letter;
  const char* name;
};

template <class Enumeration>
struct LettersOf;

template <>
struct LettersOf<_NMEA0183_BOOLEAN> {
  static constexpr const char* kUnknownName = "NMEA_UNKNOWN";
  static constexpr std::array<Letter<_NMEA0183_BOOLEAN>, 2> kLetters{{
      {NMEA_TRUE, "A", "NMEA_TRUE"},
      {NMEA_FALSE, "V", "NMEA_FALSE"},
  }};
};

template <>
struct LettersOf<NORTHSOUTH> {
  static constexpr const char* kUnknownName = "NS_UNKNOWN";
  static constexpr std::array<Letter<NORTHSOUTH>, 2> kLetters{{
      {NORTH, "N", "NORTH"},
      {SOUTH, "S", "SOUTH"},
  }};
};

template <>
struct LettersOf<_eastwest> {
  static constexpr const char* kUnknownName = "EW_UNKNOWN";
  static constexpr std::array<Letter<_eastwest>, 2> kLetters{{
      {EAST, "E", "EAST"},
      {WEST, "W", "WEST"},
  }};
};

template <>
struct LettersOf<_leftright> {
  static constexpr const char* kUnknownName = "LR_UNKNOWN";
  static constexpr std::array<Letter<_leftright>, 2> kLetters{{
      {LEFT, "L", "LEFT"},
      {RIGHT, "R", "RIGHT"},
  }};
};

template <>
struct LettersOf<REFERENCE> {
  static constexpr const char* kUnknownName = "REFERENCE_UNKNOWN";
  static constexpr std::array<Letter<REFERENCE>, 5> kLetters{{
      {REFERENCE_B, "B", "REFERENCE_B"},
      {REFERENCE_M, "M", "REFERENCE_M"},
      {REFERENCE_W, "W", "REFERENCE_W"},
      {REFERENCE_R, "R", "REFERENCE_R"},
      {REFERENCE_P, "P", "REFERENCE_P"},
  }};
};

template <>
struct LettersOf<TRANSDUCER_TYPE> {
  static constexpr const char* kUnknownName = "TRANSDUCER_UNKNOWN";
  static constexpr std::array<Letter<TRANSDUCER_TYPE>, 10> kLetters{{
      {TRANSDUCER_A, "A", "TRANSDUCER_A"},
      {TRANSDUCER_D, "D", "TRANSDUCER_D"},
      {TRANSDUCER_C, "C", "TRANSDUCER_C"},
      {TRANSDUCER_F, "F", "TRANSDUCER_F"},
      {TRANSDUCER_N, "N", "TRANSDUCER_N"},
      {TRANSDUCER_P, "P", "TRANSDUCER_P"},
      {TRANSDUCER_R, "R", "TRANSDUCER_R"},
      {TRANSDUCER_T, "T", "TRANSDUCER_T"},
      {TRANSDUCER_H, "H", "TRANSDUCER_H"},
      {TRANSDUCER_V, "V", "TRANSDUCER_V"},
  }};
};

template <>
struct LettersOf<COMMUNICATIONS_MODE> {
  static constexpr const char* kUnknownName = "COMM_UNKNOWN";
  static constexpr std::array<Letter<COMMUNICATIONS_MODE>, 10> kLetters{{
      {COMM_d, "d", "COMM_d"},
      {COMM_e, "e", "COMM_e"},
      {COMM_m, "m", "COMM_m"},
      {COMM_o, "o", "COMM_o"},
      {COMM_q, "q", "COMM_q"},
      {COMM_s, "s", "COMM_s"},
      {COMM_w, "w", "COMM_w"},
      {COMM_x, "x", "COMM_x"},
      {COMM_BRACE, "{", "COMM_BRACE"},
      {COMM_BAR, "|", "COMM_BAR"},
  }};
};

/// Whether some enumerator's letter is exactly the field's text.
template <class Enumeration>
bool IsLetterOf(std::string_view field) {
  for (const auto& entry : LettersOf<Enumeration>::kLetters) {
    if (field == entry.letter) return true;
  }
  return false;
}

/// The enumerator whose letter is exactly the field's text, or the unknown one.
template <class Enumeration>
Enumeration EnumeratorOfLetter(std::string_view field) {
  for (const auto& entry : LettersOf<Enumeration>::kLetters) {
    if (field == entry.letter) return entry.value;
  }
  return static_cast<Enumeration>(0);
}

/// The letter written for an enumerator; empty for unknown values.
template <class Enumeration>
const char* LetterOfEnumerator(Enumeration value) {
  for (const auto& entry : LettersOf<Enumeration>::kLetters) {
    if (entry.value == value) return entry.letter;
  }
  return "";
}

template <class Enumeration>
const char* NameOfEnumerator(Enumeration value) {
  for (const auto& entry : LettersOf<Enumeration>::kLetters) {
    if (entry.value == value) return entry.name;
  }
  return LettersOf<Enumeration>::kUnknownName;
}

}  // namespace tarvo::nmea
