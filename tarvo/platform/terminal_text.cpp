#include "tarvo/platform/terminal_text.h"

#include <cstddef>

namespace platform {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void AppendEscaped(std::string& text, const char* prefix, unsigned char byte) {
  text += prefix;
  text += kHexDigits[byte >> 4];
  text += kHexDigits[byte & 0x0F];
}

bool IsContinuationByte(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at the start of `rest` (two to four bytes, no
// overlong form, no surrogate, nothing past U+10FFFF), or 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view rest) {
  const auto lead = static_cast<unsigned char>(rest[0]);
  std::size_t length = 0;
  unsigned char lowest_second = 0x80;
  unsigned char highest_second = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) lowest_second = 0xA0;   // overlong
    if (lead == 0xED) highest_second = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) lowest_second = 0x90;   // overlong
    if (lead == 0xF4) highest_second = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  if (rest.size() < length) return 0;
  const auto second = static_cast<unsigned char>(rest[1]);
  if (second < lowest_second || second > highest_second) return 0;
  for (std::size_t at = 2; at < length; ++at)
    if (!IsContinuationByte(static_cast<unsigned char>(rest[at]))) return 0;
  return length;
}

}  // namespace

std::string TerminalSafe(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x20 && byte < 0x7F) {
      safe += static_cast<char>(byte);
      ++at;
      continue;
    }
    const std::size_t length = byte < 0x80 ? 0 : Utf8SequenceLength(text.substr(at));
    if (length == 0) {
      AppendEscaped(safe, "\\x", byte);
      ++at;
    } else if (byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) {
      // U+0080 to U+009F: the C1 controls, which some terminals obey in UTF-8 too.
      AppendEscaped(safe, "\\u00", static_cast<unsigned char>(text[at + 1]));
      at += length;
    } else {
      safe.append(text.substr(at, length));
      at += length;
    }
  }
  return safe;
}

}  // namespace platform
