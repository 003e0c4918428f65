#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test_common {

// Two upper-case hexadecimal digits for each byte: {0x0A, 0xFF} is "0AFF".
inline std::string HexDigits(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (std::uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

}  // namespace test_common
