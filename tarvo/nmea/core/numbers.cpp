#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

#include "tarvo/nmea/core/internal/numbers.h"

namespace tarvo::nmea {
namespace {

// atof and atoi skip leading white space and take one optional sign; from_chars takes
// only '-', so the '+' is dropped here.
std::string_view NumberStart(std::string_view text, bool* negative) {
  std::size_t index = 0;
  while (index < text.size() && std::isspace(static_cast<unsigned char>(text[index]))) ++index;
  *negative = false;
  if (index < text.size() && (text[index] == '+' || text[index] == '-')) {
    *negative = text[index] == '-';
    ++index;
  }
  return text.substr(index);
}

}  // namespace

double ReadDouble(std::string_view text) {
  bool negative = false;
  const std::string_view digits = NumberStart(text, &negative);
  if (digits.empty() || digits.front() == '-' || digits.front() == '+') return 0.0;
  double value = 0.0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large keeps its sign at infinity, as strtod does; too small becomes zero.
    std::size_t exponent = digits.find_first_of("eE");
    const bool tiny = exponent != std::string_view::npos && exponent + 1 < digits.size() &&
                      digits[exponent + 1] == '-';
    value = tiny ? 0.0 : HUGE_VAL;
  } else if (result.ec != std::errc()) {
    return 0.0;
  }
  return negative ? -value : value;
}

int ReadInteger(std::string_view text) {
  bool negative = false;
  const std::string_view digits = NumberStart(text, &negative);
  long long magnitude = 0;
  for (char character : digits) {
    if (character < '0' || character > '9') break;
    magnitude = magnitude * 10 + (character - '0');
    if (magnitude > static_cast<long long>(INT_MAX) + 1) break;  // saturates below
  }
  if (negative) {
    magnitude = -magnitude;
    return magnitude < INT_MIN ? INT_MIN : static_cast<int>(magnitude);
  }
  return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

unsigned long ReadHex(std::string_view text) {
  bool negative = false;
  std::string_view digits = NumberStart(text, &negative);
  if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X') &&
      digits.size() > 2 && std::isxdigit(static_cast<unsigned char>(digits[2]))) {
    digits.remove_prefix(2);
  }
  unsigned long value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (result.ec == std::errc::result_out_of_range)
    value = ULONG_MAX;
  else if (result.ec != std::errc())
    value = 0;
  return negative ? 0UL - value : value;  // sscanf's "%lx" negates in unsigned arithmetic
}

ClockDigits ReadClockDigits(std::string_view text) {
  const auto pair = [text](std::size_t at) {
    return at < text.size() ? ReadInteger(text.substr(at, 2)) : 0;
  };
  return {pair(0), pair(2), pair(4)};
}

std::string FormatFixed(double value, int decimals, int minimum_width) {
  // A double's fixed notation needs at most 309 digits before the point.
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return std::string(std::isnan(value) ? "nan" : "inf");
  std::string text(buffer, result.ptr);
  if (static_cast<int>(text.size()) < minimum_width && std::isfinite(value)) {
    const std::size_t digits_start = (!text.empty() && text.front() == '-') ? 1 : 0;
    text.insert(digits_start, static_cast<std::size_t>(minimum_width) - text.size(), '0');
  }
  return text;
}

}  // namespace tarvo::nmea
