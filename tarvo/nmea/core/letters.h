#pragma once

#include <array>
#include <string_view>

#include "tarvo/nmea/core/enumerations.h"

// The letter each enumerator is written as, and its word, for every field enumeration.
// Readers match a whole field against these letters; writers emit them; printers and JSON
// writers use the words.
namespace tarvo::nmea {

/// One enumerator of a field enumeration with its letter and word.
template <class Enumeration>
struct Letter {
  Enumeration value;   ///< the enumerator
  const char* letter;  ///< its letter in a sentence: "A", "N", "E", ...
  const char* word;    ///< lower-case, for people and JSON: "true", "east", "bottom", ...
};

template <class Enumeration>
struct LettersOf;

/// The letters and words of _NMEA0183_BOOLEAN.
template <>
struct LettersOf<_NMEA0183_BOOLEAN> {
  /// Every enumerator that has a letter.
  static constexpr std::array<Letter<_NMEA0183_BOOLEAN>, 2> kLetters{{
      {NMEA_TRUE, "A", "true"},
      {NMEA_FALSE, "V", "false"},
  }};
};

/// The letters and words of NORTHSOUTH.
template <>
struct LettersOf<NORTHSOUTH> {
  /// Every enumerator that has a letter.
  static constexpr std::array<Letter<NORTHSOUTH>, 2> kLetters{{
      {NORTH, "N", "north"},
      {SOUTH, "S", "south"},
  }};
};

/// The letters and words of _eastwest.
template <>
struct LettersOf<_eastwest> {
  /// Every enumerator that has a letter.
  static constexpr std::array<Letter<_eastwest>, 2> kLetters{{
      {EAST, "E", "east"},
      {WEST, "W", "west"},
  }};
};

/// The letters and words of _leftright.
template <>
struct LettersOf<_leftright> {
  /// Every enumerator that has a letter.
  static constexpr std::array<Letter<_leftright>, 2> kLetters{{
      {LEFT, "L", "left"},
      {RIGHT, "R", "right"},
  }};
};

/// The letters and words of REFERENCE.
template <>
struct LettersOf<REFERENCE> {
  /// Every enumerator that has a letter.
  static constexpr std::array<Letter<REFERENCE>, 5> kLetters{{
      {REFERENCE_B, "B", "bottom"},
      {REFERENCE_M, "M", "manual"},
      {REFERENCE_W, "W", "water"},
      {REFERENCE_R, "R", "radar"},
      {REFERENCE_P, "P", "positioning system"},
  }};
};

/// The letters and words of TRANSDUCER_TYPE.
template <>
struct LettersOf<TRANSDUCER_TYPE> {
  /// Every enumerator that has a letter.
  static constexpr std::array<Letter<TRANSDUCER_TYPE>, 10> kLetters{{
      {TRANSDUCER_A, "A", "angular displacement"},
      {TRANSDUCER_D, "D", "linear displacement"},
      {TRANSDUCER_C, "C", "temperature"},
      {TRANSDUCER_F, "F", "frequency"},
      {TRANSDUCER_N, "N", "force"},
      {TRANSDUCER_P, "P", "pressure"},
      {TRANSDUCER_R, "R", "flow rate"},
      {TRANSDUCER_T, "T", "tachometer"},
      {TRANSDUCER_H, "H", "humidity"},
      {TRANSDUCER_V, "V", "volume"},
  }};
};

/// The letters and words of COMMUNICATIONS_MODE.
template <>
struct LettersOf<COMMUNICATIONS_MODE> {
  /// Every enumerator that has a letter.
  static constexpr std::array<Letter<COMMUNICATIONS_MODE>, 10> kLetters{{
      {COMM_d, "d", "simplex telephone"},
      {COMM_e, "e", "duplex telephone"},
      {COMM_m, "m", "single sideband telephone"},
      {COMM_o, "o", "amplitude modulated telephone"},
      {COMM_q, "q", "forward error correcting telex"},
      {COMM_s, "s", "automatic repeat telex"},
      {COMM_w, "w", "receive only teleprinter"},
      {COMM_x, "x", "morse tape recorder"},
      {COMM_BRACE, "{", "morse key"},
      {COMM_BAR, "|", "facsimile"},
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

/// The word for an enumerator; "unknown" for the unknown value and any value outside the list.
template <class Enumeration>
const char* WordOfEnumerator(Enumeration value) {
  for (const auto& entry : LettersOf<Enumeration>::kLetters) {
    if (entry.value == value) return entry.word;
  }
  return "unknown";
}

}  // namespace tarvo::nmea
