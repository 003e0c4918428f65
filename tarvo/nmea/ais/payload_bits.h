#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tarvo/nmea/ais/payload_refusal.h"

namespace tarvo::nmea::ais {

/// The bits of an AIS message, taken out of the six-bit armouring of a VDM/VDO payload. Reads
/// beyond the last bit give zero bits, so a decoder never reads past the payload; decoders
/// check a message's length against its type before they trust its fields.
class PayloadBits {
 public:
  /// The most bits an AIS message carries (five slots) with room for transmitters that pad.
  static constexpr std::size_t kMostBits = 1024 * 6;

  PayloadBits() = default;

  /// Takes the armoured characters and the fill bits that pad the last one. On bad input the
  /// bits are left empty and the reason is returned.
  PayloadRefusal Dearmour(std::string_view armoured, int fill_bits);

  /// The number of bits.
  std::size_t Size() const { return size_; }
  /// `width` (at most 32) bits from bit `start`, the first bit the most significant.
  std::uint32_t Unsigned(std::size_t start, int width) const;
  /// The same read as a two's complement number.
  std::int32_t Signed(std::size_t start, int width) const;
  /// `characters` six-bit characters from bit `start` (those the payload holds) as they stand.
  std::string RawText(std::size_t start, std::size_t characters) const;
  /// The same cut at the first "@" (the padding) and with trailing spaces removed.
  std::string Text(std::size_t start, std::size_t characters) const;
  /// `text` cut at its first "@" and with trailing spaces removed.
  static std::string Trimmed(std::string text);
  /// The bits as hexadecimal digits, the last digit padded with zero bits.
  std::string Hex() const;

 private:
  bool Bit(std::size_t index) const;

  std::vector<std::uint8_t> sixes_;  ///< one six-bit value per armoured character
  std::size_t size_ = 0;
};

}  // namespace tarvo::nmea::ais
