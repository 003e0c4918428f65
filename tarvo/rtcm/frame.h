#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tarvo::rtcm {

/// The framing of an RTCM 3 stream: the preamble 0xD3, six reserved bits (zero), a 10-bit
/// payload length, the payload, and the CRC-24Q of everything before it.
inline constexpr std::uint8_t kPreamble = 0xD3;
inline constexpr std::size_t kHeaderSize = 3;
inline constexpr std::size_t kCrcSize = 3;
inline constexpr std::size_t kLongestPayload = 1023;
inline constexpr std::size_t kLongestFrame = kHeaderSize + kLongestPayload + kCrcSize;

/// The message number, a payload's first 12 bits; 0 for a payload too short to hold one.
int MessageNumberOf(std::span<const std::uint8_t> payload);

/// One frame whose CRC held: the payload, the message inside it.
struct RtcmFrame {
  std::vector<std::uint8_t> payload;  ///< the payload, without header and CRC

  /// The number of the message the payload holds; 0 when too short to hold one.
  int MessageNumber() const { return MessageNumberOf(payload); }
};

/// The whole frame around a message payload: preamble, length, payload, CRC. Empty when the
/// payload is longer than a frame carries.
std::vector<std::uint8_t> EncodeFrame(std::span<const std::uint8_t> payload);

}  // namespace tarvo::rtcm
