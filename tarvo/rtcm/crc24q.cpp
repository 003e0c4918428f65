#include "tarvo/rtcm/crc24q.h"

#include <array>

namespace tarvo::rtcm {
namespace {

constexpr std::uint32_t kPolynomial = 0x1864CFB;

// The CRC of each byte value alone, so that a frame costs one look-up per byte.
constexpr std::array<std::uint32_t, 256> ByteTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t value = 0; value < 256; ++value) {
    std::uint32_t crc = value << 16;
    for (int bit = 0; bit < 8; ++bit) {
      crc <<= 1;
      if (crc & 0x1000000) crc ^= kPolynomial;
    }
    table[value] = crc & 0xFFFFFF;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kByteTable = ByteTable();

}  // namespace

std::uint32_t Crc24q(std::span<const std::uint8_t> bytes) {
  std::uint32_t crc = 0;
  for (const std::uint8_t byte : bytes)
    crc = ((crc << 8) & 0xFFFFFF) ^ kByteTable[((crc >> 16) ^ byte) & 0xFF];
  return crc;
}

}  // namespace tarvo::rtcm
