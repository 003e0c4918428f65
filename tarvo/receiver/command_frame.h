#pragma once

#include <cstddef>
#include <vector>

namespace tarvo::receiver {

/// The longest payload a frame can carry: its length field has 16 bits.
constexpr std::size_t kMaxPayload = 0xFFFF;

/// The payload of an argument text: blank-separated tokens, each by its first letter (either
/// case): A the next character (0 if none); C a byte; I a 16-bit value, low byte first; L a
/// 32-bit value, each half high byte first, the low half first. Numbers read as atoi reads
/// them, saturating at the 32-bit limits. Other tokens add nothing. Any length is accepted.
std::vector<unsigned char> BuildPayload(const char* text);

/// "@", code, its complement, the payload length (low byte first), the payload, the XOR of
/// everything before it, CR and LF. The payload must not exceed kMaxPayload.
std::vector<unsigned char> BuildFrame(unsigned char code,
                                      const std::vector<unsigned char>& payload);

}  // namespace tarvo::receiver
