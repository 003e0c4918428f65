/*
 * Turns numbers and arbitrary bytes into text for markup and data files. Numbers go through
 * std::to_chars, which knows no locale; text is walked byte by byte, and a byte of 0x80 or more is
 * copied only as part of a sequence that the local UTF-8 check accepts.
 */
#include "tools/tarvo/markup_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace tarvo::tool {
namespace {

// The length of the UTF-8 sequence starting at `at`, or 0 when the bytes there form none.
std::size_t Utf8Length(const std::string& text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  unsigned long code = 0;
  // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 and up would pass U+10FFFF, so none of
  // them counts as a lead byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  // Must come before the loop, which would otherwise read past the end on a sequence cut short.
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // Overlong forms, surrogates and code points beyond Unicode are no UTF-8.
  static const unsigned long kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  // E0 80 80 decodes to 0, below the 0x800 that three bytes need, and ED A0 80 to the surrogate
  // 0xD800: both are refused.
  if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
  return length;
}

}  // namespace

std::string FixedNumber(double value, int decimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : "inf";
  // With a sign and the point, 89 decimals still fit at the largest magnitude.
  char buffer[400];  // a double's fixed notation needs at most 309 digits before the point
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

std::string XmlEscaped(const std::string& text) {
  std::string escaped;
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c >= 0x80) {
      const std::size_t length = Utf8Length(text, at);
      escaped += length == 0 ? std::string("?") : text.substr(at, length);
      // Only the bad byte is skipped and the next is tried afresh: C3 followed by "A" gives "?A".
      at += length == 0 ? 1 : length;
      continue;
    }
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      case '\t':
      case '\n':
      case '\r':
        escaped += static_cast<char>(c);
        break;
      default:
        escaped += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
        break;
    }
    ++at;
  }
  return escaped;
}

}  // namespace tarvo::tool
