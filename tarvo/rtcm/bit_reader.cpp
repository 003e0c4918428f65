/*
 * Takes bits from a payload one at a time; the other reads are built on Bits, so its lasting
 * overrun flag stops them too.
 */
#include "tarvo/rtcm/bit_reader.h"

namespace tarvo::rtcm {

std::uint64_t BitReader::Bits(int width) {
  if (overrun_ || width < 0 || width > 64 || static_cast<std::size_t>(width) > BitsLeft()) {
    overrun_ = true;
    return 0;
  }
  std::uint64_t value = 0;
  for (int bit = 0; bit < width; ++bit, ++position_) {
    // Position 10 lies in byte 1, shifted right by 5.
    const std::uint8_t byte = payload_[position_ / 8];
    value = value << 1 | ((byte >> (7 - position_ % 8)) & 1U);
  }
  return value;
}

std::int64_t BitReader::SignedBits(int width) {
  const std::uint64_t value = Bits(width);
  if (width <= 0 || width >= 64) return static_cast<std::int64_t>(value);
  const std::uint64_t sign = std::uint64_t{1} << (width - 1);
  // Width 8, value 255: 255 ^ 128 is 127, and 127 - 128 gives -1.
  return static_cast<std::int64_t>(value ^ sign) - static_cast<std::int64_t>(sign);
}

void BitReader::CountedText(std::string& text, int count_width) {
  const std::uint64_t count = Bits(count_width);
  text.clear();
  // Checked before the reserve, so a false count cannot claim memory beyond the payload's size.
  if (overrun_ || count * 8 > BitsLeft()) {
    overrun_ = true;
    return;
  }
  text.reserve(count);
  for (std::uint64_t byte = 0; byte < count; ++byte) text.push_back(static_cast<char>(Bits(8)));
}

}  // namespace tarvo::rtcm
