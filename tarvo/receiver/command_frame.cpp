/*
 * Builds the receiver's binary command frames in two steps: BuildPayload turns blank-separated
 * text tokens into bytes, and BuildFrame wraps such bytes with a header, a check byte and a line
 * end. Neither keeps state between calls.
 */
#include "tarvo/receiver/command_frame.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

namespace tarvo::receiver {

namespace {

// As atoi: leading white space, an optional sign, digits up to the first other character.
// Saturates instead of overflowing.
std::int32_t ReadNumber(const char* text, const char* end) {
  while (text < end && std::isspace(static_cast<unsigned char>(*text))) ++text;
  bool negative = false;
  if (text < end && (*text == '+' || *text == '-')) negative = *text++ == '-';
  std::int64_t value = 0;
  // The limit is 2147483648, one above the largest 32-bit value, so that -2147483648 can still be
  // reached; a positive result is lowered by one at the end. Clamping after each digit keeps the
  // product far inside 64 bits.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  for (; text < end && std::isdigit(static_cast<unsigned char>(*text)); ++text) {
    value = std::min(value * 10 + (*text - '0'), kLimit);
  }
  if (negative) return static_cast<std::int32_t>(-value);
  return static_cast<std::int32_t>(std::min(value, kLimit - 1));
}

unsigned char Low8(std::int64_t value) {
  return static_cast<unsigned char>(value & 0xFF);
}

void AppendToken(const char* token, const char* end, std::vector<unsigned char>& payload) {
  const std::int64_t value = ReadNumber(token + 1, end);
  switch (std::toupper(static_cast<unsigned char>(*token))) {
    case 'A':
      // The character is taken raw, not as a number: "A7" gives 0x37, while a bare "A" gives 0.
      payload.push_back(token + 1 < end ? static_cast<unsigned char>(token[1]) : 0);
      break;
    case 'C':
      payload.push_back(Low8(value));
      break;
    case 'I':
      payload.push_back(Low8(value));
      payload.push_back(Low8(value / 256));
      break;
    case 'L': {
      // L305419896 (0x12345678) splits into high 0x1234 and low 0x5678 and is appended as 56 78 12
      // 34.
      const std::int64_t high = value / 65536;
      const std::int64_t low = value - high * 65536;
      for (const std::int64_t byte : {low / 256, low, high / 256, high}) {
        payload.push_back(Low8(byte));
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace

std::vector<unsigned char> BuildPayload(const char* text) {
  std::vector<unsigned char> payload;
  if (!text) return payload;
  while (*text) {
    while (*text == ' ') ++text;
    const char* end = text;
    while (*end && *end != ' ') ++end;
    // Trailing blanks leave an empty token here, which must not reach AppendToken because that
    // reads the first character.
    if (end > text) AppendToken(text, end, payload);
    text = end;
  }
  return payload;
}

// Code 44 with the single payload byte 1 gives 40 2C D3 01 00 01 BF 0D 0A in hexadecimal. The XOR
// includes the "@", unlike the text command's, which skips its leading dollars.
std::vector<unsigned char> BuildFrame(unsigned char code,
                                      const std::vector<unsigned char>& payload) {
  const std::size_t length = payload.size();
  std::vector<unsigned char> frame = {'@', code, static_cast<unsigned char>(~code),
                                      static_cast<unsigned char>(length & 0xFF),
                                      static_cast<unsigned char>((length >> 8) & 0xFF)};
  frame.insert(frame.end(), payload.begin(), payload.end());
  unsigned char check = 0;
  for (const unsigned char byte : frame) check ^= byte;
  frame.push_back(check);
  frame.push_back('\r');
  frame.push_back('\n');
  return frame;
}

}  // namespace tarvo::receiver
