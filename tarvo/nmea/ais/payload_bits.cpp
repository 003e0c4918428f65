/*
 * Unpacks armoured characters into six-bit values and reads numbers and text from any bit
 * position. Dearmour must succeed first; until then the object is empty and every read gives zeros
 * or empty text. All reads go through the single-bit lookup, which is where the end of the payload
 * is enforced.
 */
#include "tarvo/nmea/ais/payload_bits.h"

#include <algorithm>

namespace tarvo::nmea::ais {
namespace {

// "0" to "W" carry 0 to 39 and "`" to "w" carry 40 to 63.
int SixBitValue(char armoured) {
  // The characters between "W" and "`" belong to neither range and give -1, as does anything
  // outside both.
  if (armoured >= '0' && armoured <= 'W') return armoured - '0';
  if (armoured >= '`' && armoured <= 'w') return armoured - '`' + 40;
  return -1;
}

// Six-bit ASCII: 0 to 31 are "@" to "_", 32 to 63 are " " to "?".
char SixBitCharacter(std::uint32_t value) {
  // Value 1 becomes 65, "A"; value 32 stays 32, a space.
  return static_cast<char>(value < 32 ? value + 64 : value);
}

}  // namespace

PayloadRefusal PayloadBits::Dearmour(std::string_view armoured, int fill_bits) {
  // Emptied before any check, so a refused payload cannot leave the bits of an earlier one behind.
  sixes_.clear();
  size_ = 0;
  if (armoured.size() * 6 > kMostBits) return PayloadRefusal::kTooLong;
  if (fill_bits < 0 || fill_bits > 5 || static_cast<std::size_t>(fill_bits) > armoured.size() * 6)
    return PayloadRefusal::kFillBitsOutOfRange;
  // Filled on the side and moved in at the end, so a bad character halfway through leaves no
  // partial result.
  std::vector<std::uint8_t> sixes;
  sixes.reserve(armoured.size());
  for (char character : armoured) {
    const int value = SixBitValue(character);
    if (value < 0) return PayloadRefusal::kBadCharacter;
    sixes.push_back(static_cast<std::uint8_t>(value));
  }
  sixes_ = std::move(sixes);
  size_ = sixes_.size() * 6 - static_cast<std::size_t>(fill_bits);
  return PayloadRefusal::kNone;
}

bool PayloadBits::Bit(std::size_t index) const {
  if (index >= size_) return false;
  // Bits count from the most significant end: bit 7 is in the second value, shifted down by 5 - 1
  // = 4.
  return (sixes_[index / 6] >> (5 - index % 6)) & 1U;
}

std::uint32_t PayloadBits::Unsigned(std::size_t start, int width) const {
  if (start >= size_) return 0;  // also keeps start + i from wrapping around
  std::uint32_t value = 0;
  for (int i = 0; i < width && i < 32; ++i)
    value = (value << 1) | static_cast<std::uint32_t>(Bit(start + static_cast<std::size_t>(i)));
  return value;
}

std::int32_t PayloadBits::Signed(std::size_t start, int width) const {
  if (width <= 0 || width > 32) return 0;
  const std::uint32_t value = Unsigned(start, width);
  if (width == 32) return static_cast<std::int32_t>(value);
  // For width 4, the bits 1111 read as 15; 15 ^ 8 is 7, and 7 - 8 gives -1.
  const std::uint32_t sign = 1U << (width - 1);
  // Subtracting the sign bit's weight twice turns the unsigned read into two's complement.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(value ^ sign) -
                                   static_cast<std::int64_t>(sign));
}

std::string PayloadBits::RawText(std::size_t start, std::size_t characters) const {
  std::string text;
  // Only whole characters are taken; a last one cut short by the payload's end is left out.
  for (std::size_t i = 0; i < characters && start + i * 6 + 6 <= size_; ++i)
    text += SixBitCharacter(Unsigned(start + i * 6, 6));
  return text;
}

std::string PayloadBits::Text(std::size_t start, std::size_t characters) const {
  return Trimmed(RawText(start, characters));
}

std::string PayloadBits::Trimmed(std::string text) {
  // With no "@", find gives npos, which erase would reject by throwing; the minimum turns that
  // into erasing nothing.
  text.erase(std::min(text.find('@'), text.size()));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string PayloadBits::Hex() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::size_t bit = 0; bit < size_; bit += 4) hex += kDigits[Unsigned(bit, 4)];
  return hex;
}

}  // namespace tarvo::nmea::ais
