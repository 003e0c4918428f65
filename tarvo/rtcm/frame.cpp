/*
 * Builds the bytes of an RTCM 3 frame around a payload and reads the message number at a payload's
 * start.
 */
#include "tarvo/rtcm/frame.h"

#include "tarvo/rtcm/crc24q.h"

namespace tarvo::rtcm {

int MessageNumberOf(std::span<const std::uint8_t> payload) {
  if (payload.size() < 2) return 0;
  // Byte 0 and the upper half of byte 1: 0x3E 0xD0 gives 0x3E0 | 0xD = 1005.
  return (payload[0] << 4) | (payload[1] >> 4);
}

std::vector<std::uint8_t> EncodeFrame(std::span<const std::uint8_t> payload) {
  if (payload.size() > kLongestPayload) return {};
  std::vector<std::uint8_t> frame;
  frame.reserve(kHeaderSize + payload.size() + kCrcSize);
  frame.push_back(kPreamble);
  frame.push_back(static_cast<std::uint8_t>(payload.size() >> 8));
  frame.push_back(static_cast<std::uint8_t>(payload.size() & 0xFF));
  frame.insert(frame.end(), payload.begin(), payload.end());
  // Computed before its own bytes are appended, since it covers header and payload only.
  const std::uint32_t crc = Crc24q(frame);
  frame.push_back(static_cast<std::uint8_t>(crc >> 16));
  frame.push_back(static_cast<std::uint8_t>(crc >> 8));
  frame.push_back(static_cast<std::uint8_t>(crc));
  return frame;
}

}  // namespace tarvo::rtcm
