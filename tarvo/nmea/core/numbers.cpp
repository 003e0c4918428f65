#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <system_error>

#include "tarvo/nmea/core/internal/numbers.h"

namespace tarvo::nmea {
namespace {

// atof and atoi skip leading white space and take one optional sign; from_chars takes
// only '-', so the '+' is dropped here.
std::string_view NumberStart(std::string_view text, bool* negative) {
  // Visible ASCII is no space in any locale, and numbers start with it: only others are asked.
  const auto is_space = [](char character) {
    const auto byte = static_cast<unsigned char>(character);
    return (byte <= 0x20 || byte >= 0x7F) && std::isspace(byte);
  };
  std::size_t index = 0;
  while (index < text.size() && is_space(text[index])) ++index;
  *negative = false;
  if (index < text.size() && (text[index] == '+' || text[index] == '-')) {
    *negative = text[index] == '-';
    ++index;
  }
  return text.substr(index);
}

// Whether text that from_chars read as out of range lies below the smallest double rather
// than above the largest: its magnitude, the digits' count before the point (less the
// leading zeros) plus the exponent, is negative.
bool IsBelowSmallest(std::string_view number) {
  long long scale = 0;
  bool seen_nonzero = false;
  bool after_point = false;
  std::size_t index = 0;
  for (; index < number.size(); ++index) {
    const char character = number[index];
    if (character == '.') {
      after_point = true;
    } else if (character >= '0' && character <= '9') {
      if (!seen_nonzero && character == '0') {
        if (after_point) --scale;
        continue;
      }
      if (!seen_nonzero) {
        seen_nonzero = true;
        if (after_point) break;
      }
      if (!after_point) ++scale;
    } else {
      break;
    }
  }
  const std::size_t exponent = number.find_first_of("eE");
  if (exponent != std::string_view::npos) {
    long long power = 0;
    bool negative_power = false;
    std::size_t at = exponent + 1;
    if (at < number.size() && (number[at] == '-' || number[at] == '+'))
      negative_power = number[at++] == '-';
    for (; at < number.size() && number[at] >= '0' && number[at] <= '9'; ++at)
      if (power < 100000) power = power * 10 + (number[at] - '0');
    scale += negative_power ? -power : power;
  }
  return scale < 0;
}

}  // namespace

// Plain decimals ("4807.038", "12", ".5") of at most 15 significant digits and 22 decimals,
// the numbers receivers send: their digits and the power of ten are both exact doubles, so one
// division gives the correctly rounded value, as from_chars would. Others answer false.
bool ReadPlainDecimal(std::string_view digits, double& value) {
  constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;
  constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  std::uint64_t mantissa = 0;
  std::size_t index = 0;
  std::size_t decimals = 0;
  bool any_digit = false;
  bool after_point = false;
  for (; index < digits.size(); ++index) {
    const char character = digits[index];
    if (character >= '0' && character <= '9') {
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(character - '0');
      if (mantissa >= kExactLimit) return false;
      any_digit = true;
      decimals += after_point ? 1 : 0;
    } else if (character == '.' && !after_point) {
      after_point = true;
    } else {
      break;
    }
  }
  // An exponent, or more than the table's decimals, is left to the full reading.
  if (!any_digit || decimals >= std::size(kPowers)) return false;
  if (index < digits.size() && (digits[index] == 'e' || digits[index] == 'E')) return false;
  value = static_cast<double>(mantissa) / kPowers[decimals];
  return true;
}

bool IsWellFormedNumber(std::string_view text, Sign sign) {
  std::size_t index = 0;
  if (sign == Sign::kAllowed && !text.empty() && (text.front() == '+' || text.front() == '-'))
    index = 1;
  bool any_digit = false;
  bool seen_point = false;
  for (; index < text.size(); ++index) {
    const char character = text[index];
    if (character >= '0' && character <= '9') {
      any_digit = true;
    } else if (character == '.' && !seen_point) {
      seen_point = true;
    } else {
      return false;
    }
  }
  return any_digit;
}

DoubleReading ReadDoubleChecked(std::string_view text, Sign sign) {
  if (text.empty()) return {};
  if (!IsWellFormedNumber(text, sign)) return {0.0, true};
  const bool negative = text.front() == '-';
  const std::string_view digits =
      text.front() == '-' || text.front() == '+' ? text.substr(1) : text;
  double value = 0.0;
  if (ReadPlainDecimal(digits, value)) return {negative ? -value : value, false};
  // Grammar-checked digits: from_chars fails only on a magnitude no double holds. Too small
  // reads as zero; too large has no value a member can take.
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    if (IsBelowSmallest(digits)) return {negative ? -0.0 : 0.0, false};
    return {0.0, true};
  }
  if (result.ec != std::errc()) return {0.0, true};
  return {negative ? -value : value, false};
}

double ReadDouble(std::string_view text) {
  return ReadDoubleChecked(text).value;
}

bool IsAllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

IntegerReading ReadIntegerChecked(std::string_view text, Sign sign) {
  if (text.empty()) return {};
  if (!IsWellFormedNumber(text, sign)) return {0, true};
  const bool negative = text.front() == '-';
  long long magnitude = 0;
  // The whole part: a fraction ("12.0") is dropped, as a count sent with decimals means it.
  for (std::size_t index = text.front() == '-' || text.front() == '+' ? 1 : 0;
       index < text.size() && text[index] != '.'; ++index) {
    magnitude = magnitude * 10 + (text[index] - '0');
    if (magnitude > static_cast<long long>(INT_MAX) + 1) return {0, true};
  }
  const long long value = negative ? -magnitude : magnitude;
  if (value < INT_MIN || value > INT_MAX) return {0, true};
  return {static_cast<int>(value), false};
}

int ReadInteger(std::string_view text) {
  return ReadIntegerChecked(text).value;
}

bool IsWellFormedHex(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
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
