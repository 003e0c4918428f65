#pragma once

#include <cstdint>
#include <span>

namespace tarvo::rtcm {

/// The 24-bit CRC that closes every RTCM 3 frame (CRC-24Q: polynomial 0x1864CFB, initial value
/// zero, no reflection, no final XOR), over the given bytes.
std::uint32_t Crc24q(std::span<const std::uint8_t> bytes);

}  // namespace tarvo::rtcm
