#pragma once

#include <string>
#include <string_view>

// Number conversions for sentence text. Every number a field holds follows one grammar: an
// optional sign where the field may be negative, digits, at most one decimal point, nothing
// else (no blanks, no exponent, no "inf"). Text that breaks it holds no value: the readers
// give 0 for it, as for an empty field, and the checked readers say so. The conversions read a
// full stop as the decimal separator whatever locale the application or a reader thread has
// set, and never overflow.
namespace tarvo::nmea {

// Whether a number field may carry a sign.
enum class Sign { kAllowed, kNotAllowed };

// Whether `text` follows the number grammar: at least one digit.
bool IsWellFormedNumber(std::string_view text, Sign sign = Sign::kAllowed);

// A number read from a field. `out_of_range` is set, and `value` 0, for text that breaks the
// grammar or whose magnitude no double holds; a magnitude too small for a double reads as 0.
// Empty text reads as 0 and is not out of range: an empty field is absent by itself.
struct DoubleReading {
  double value = 0.0;
  bool out_of_range = false;
};
DoubleReading ReadDoubleChecked(std::string_view text, Sign sign = Sign::kAllowed);
double ReadDouble(std::string_view text);

// A whole number read from a field; a fraction after the point is dropped ("12.0" is 12).
// `out_of_range` as for DoubleReading, and for a number no int holds.
struct IntegerReading {
  int value = 0;
  bool out_of_range = false;
};
IntegerReading ReadIntegerChecked(std::string_view text, Sign sign = Sign::kAllowed);
int ReadInteger(std::string_view text);

// Whether a text is one or more decimal digits and nothing else.
bool IsAllDigits(std::string_view text);
// Whether a text is one or more hexadecimal digits and nothing else.
bool IsWellFormedHex(std::string_view text);
// The number sscanf's "%lx" reads: leading blanks and a sign taken, "0x" skipped, reading
// stops at the first other character.
unsigned long ReadHex(std::string_view text);

// The hours, minutes and seconds of an hhmmss text, each pair read on its own as a number (0
// when it is none). Characters past the end of a short text count as absent, so a pair without
// digits gives 0; anything after the sixth character (fractions of a second) is ignored.
struct ClockDigits {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};
ClockDigits ReadClockDigits(std::string_view text);

// "%.<decimals>f", zero-padded to at least minimum_width characters as "%0<width>.<decimals>f".
std::string FormatFixed(double value, int decimals, int minimum_width = 0);

}  // namespace tarvo::nmea
