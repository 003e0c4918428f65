#pragma once

#include <array>
#include <string_view>

#include "tarvo/nmea/core/enumerations.h"

// The letter each enumerator is written as, and its name, for every field enumeration.
// Readers match a whole field against these letters; writers emit them; printers and JSON
// writers use the words.
namespace tarvo::nmea {

/// One enumerator of a field enumeration with its letter, name and word.
template <class Enumeration>
struct Letter {
  Enumeration value;   ///< the enumerator
  const char* letter;  ///< its letter in a sentence: "A", "N", "E", ...
  const char* name;    ///< the enumerator's name in the code: "NMEA_TRUE", ...
  const char* word;    ///< lower-case, for people and JSON: "true", "east", "bottom", ...
};

template <class Enumeration>
struct LettersOf;

/// The letters, names and words of _NMEA0183_BOOLEAN.
template <>
struct LettersOf<_NMEA0183_BOOLEAN> {
  /// The name of the unknown enumerator, which has no letter.
  static constexpr const char* kUnknownName = "NMEA_UNKNOWN";
  /// Every enumerator that has a letter.
  static constexpr std::array<Letter<_NMEA0183_BOOLEAN>, 2> kLetters{{
      {NMEA_TRUE, "A", "NMEA_TRUE", "true"},
      {NMEA_FALSE, "V", "NMEA_FALSE", "false"},
  }};
};

/// The letters, names and words of NORTHSOUTH.
template <>
struct LettersOf<NORTHSOUTH> {
  /// The name of the unknown enumerator, which has no letter.
  static constexpr const char* kUnknownName = "NS_UNKNOWN";
  /// Every enumerator that has a letter.
  static constexpr std::array<Letter<NORTHSOUTH>, 2> kLetters{{
      {NORTH, "N", "NORTH", "north"},
      {SOUTH, "S", "SOUTH", "south"},
  }};
};

/// The letters, names and words of _eastwest.
template <>
struct LettersOf<_eastwest> {
  /// The name of the unknown enumerator, which has no letter.
  static constexpr const char* kUnknownName = "EW_UNKNOWN";
  /// Every enumerator that has a letter.
  static constexpr std::array<Letter<_eastwest>, 2> kLetters{{
      {EAST, "E", "EAST", "east"},
      {WEST, "W", "WEST", "west"},
  }};
};

/// The letters, names and words of _leftright.
template <>
struct LettersOf<_leftright> {
  /// The name of the unknown enumerator, which has no letter.
  static constexpr const char* kUnknownName = "LR_UNKNOWN";
  /// Every enumerator that has a letter.
  static constexpr std::array<Letter<_leftright>, 2> kLetters{{
      {LEFT, "L", "LEFT", "left"},
      {RIGHT, "R", "RIGHT", "right"},
  }};
};

/// The letters, names and words of REFERENCE.
template <>
struct LettersOf<REFERENCE> {
  /// The name of the unknown enumerator, which has no letter.
  static constexpr const char* kUnknownName = "REFERENCE_UNKNOWN";
  /// Every enumerator that has a letter.
  static constexpr std::array<Letter<REFERENCE>, 5> kLetters{{
      {REFERENCE_B, "B", "REFERENCE_B", "bottom"},
      {REFERENCE_M, "M", "REFERENCE_M", "manual"},
      {REFERENCE_W, "W", "REFERENCE_W", "water"},
      {REFERENCE_R, "R", "REFERENCE_R", "radar"},
      {REFERENCE_P, "P", "REFERENCE_P", "positioning system"},
  }};
};

/// The letters, names and words of TRANSDUCER_TYPE.
template <>
struct LettersOf<TRANSDUCER_TYPE> {
  /// The name of the unknown enumerator, which has no letter.
  static constexpr const char* kUnknownName = "TRANSDUCER_UNKNOWN";
  /// Every enumerator that has a letter.
  static constexpr std::array<Letter<TRANSDUCER_TYPE>, 10> kLetters{{
      {TRANSDUCER_A, "A", "TRANSDUCER_A", "angular displacement"},
      {TRANSDUCER_D, "D", "TRANSDUCER_D", "linear displacement"},
      {TRANSDUCER_C, "C", "TRANSDUCER_C", "temperature"},
      {TRANSDUCER_F, "F", "TRANSDUCER_F", "frequency"},
      {TRANSDUCER_N, "N", "TRANSDUCER_N", "force"},
      {TRANSDUCER_P, "P", "TRANSDUCER_P", "pressure"},
      {TRANSDUCER_R, "R", "TRANSDUCER_R", "flow rate"},
      {TRANSDUCER_T, "T", "TRANSDUCER_T", "tachometer"},
      {TRANSDUCER_H, "H", "TRANSDUCER_H", "humidity"},
      {TRANSDUCER_V, "V", "TRANSDUCER_V", "volume"},
  }};
};

/// The letters, names and words of COMMUNICATIONS_MODE.
template <>
struct LettersOf<COMMUNICATIONS_MODE> {
  /// The name of the unknown enumerator, which has no letter.
  static constexpr const char* kUnknownName = "COMM_UNKNOWN";
  /// Every enumerator that has a letter.
  static constexpr std::array<Letter<COMMUNICATIONS_MODE>, 10> kLetters{{
      {COMM_d, "d", "COMM_d", "simplex telephone"},
      {COMM_e, "e", "COMM_e", "duplex telephone"},
      {COMM_m, "m", "COMM_m", "single sideband telephone"},
      {COMM_o, "o", "COMM_o", "amplitude modulated telephone"},
      {COMM_q, "q", "COMM_q", "forward error correcting telex"},
      {COMM_s, "s", "COMM_s", "automatic repeat telex"},
      {COMM_w, "w", "COMM_w", "receive only teleprinter"},
      {COMM_x, "x", "COMM_x", "morse tape recorder"},
      {COMM_BRACE, "{", "COMM_BRACE", "morse key"},
      {COMM_BAR, "|", "COMM_BAR", "facsimile"},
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

template <class Enumeration>
const char* NameOfEnumerator(Enumeration value) {
  for (const auto& entry : LettersOf<Enumeration>::kLetters) {
    if (entry.value == value) return entry.name;
  }
  return LettersOf<Enumeration>::kUnknownName;
}

}  // namespace tarvo::nmea
