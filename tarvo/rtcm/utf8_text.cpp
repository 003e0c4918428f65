#include "tarvo/rtcm/utf8_text.h"

#include <cstdint>

#include "tarvo/platform/terminal_text.h"

namespace tarvo::rtcm {
namespace {

// The length of the valid UTF-8 sequence at the start of `bytes`, 0 when there is none.
std::size_t SequenceLength(std::string_view bytes) {
  const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // The range the second byte must fall in keeps out overlong forms, surrogates and values
  // past U+10FFFF.
  std::uint8_t lowest = 0x80;
  std::uint8_t highest = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) lowest = 0xA0;
    if (lead == 0xED) highest = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) lowest = 0x90;
    if (lead == 0xF4) highest = 0x8F;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  if (byte(1) < lowest || byte(1) > highest) return 0;
  for (std::size_t at = 2; at < length; ++at)
    if (byte(at) < 0x80 || byte(at) > 0xBF) return 0;
  return length;
}

// Calls `take` with each valid sequence, or with an empty view for each invalid byte.
template <class Take>
void ForEachCharacter(std::string_view bytes, Take take) {
  while (!bytes.empty()) {
    const std::size_t length = SequenceLength(bytes);
    take(bytes.substr(0, length));
    bytes.remove_prefix(length == 0 ? 1 : length);
  }
}

}  // namespace

std::string ReadableText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  ForEachCharacter(bytes, [&](std::string_view character) {
    text += character.empty() ? std::string_view("\xEF\xBF\xBD") : character;
  });
  return text;
}

std::string ShownText(std::string_view bytes) {
  return platform::TerminalSafe(ReadableText(bytes));
}

std::size_t CharacterCount(std::string_view bytes) {
  std::size_t count = 0;
  ForEachCharacter(bytes, [&](std::string_view) { ++count; });
  return count;
}

}  // namespace tarvo::rtcm
