#pragma once

#include <string>
#include <string_view>

// Number conversions for sentence text. They behave like atof, atoi and printf's "%f" in
// the C locale whatever locale the application or a reader thread has set, because NMEA
// text always uses a full stop as decimal separator. They accept any input and never
// overflow: integers out of range saturate.
namespace tarvo::nmea {

// A number read as atof would, except that a value no double holds (an overflow such as
// "1e999", or the text "inf" or "nan") reads as 0 with out_of_range set, and one too small for
// a double (an underflow) reads as 0.
struct DoubleReading {
  double value = 0.0;
  bool out_of_range = false;
};
DoubleReading ReadDoubleChecked(std::string_view text);
double ReadDouble(std::string_view text);
int ReadInteger(std::string_view text);
// Whether a text is one or more decimal digits and nothing else.
bool IsAllDigits(std::string_view text);
unsigned long ReadHex(std::string_view text);

// The hours, minutes and seconds of an hhmmss text, each pair read on its own with atoi's
// rules. Characters past the end of a short text count as absent, so a pair without digits
// gives 0; anything after the sixth character (fractions of a second) is ignored.
struct ClockDigits {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};
ClockDigits ReadClockDigits(std::string_view text);

// "%.<decimals>f", zero-padded to at least minimum_width characters as "%0<width>.<decimals>f".
std::string FormatFixed(double value, int decimals, int minimum_width = 0);

}  // namespace tarvo::nmea
