#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace tarvo::rtcm {

/// Writes a message's fields in order into a payload, the first bit the most significant; the
/// last byte is padded with zero bits. A value that does not fit its width, or a text longer
/// than its count can say, marks the writer as refused and the payload is not to be sent.
class BitWriter {
 public:
  /// Whether a value did not fit its field: the payload is not to be sent.
  bool Refused() const { return refused_; }
  /// The payload written so far.
  const std::vector<std::uint8_t>& Payload() const { return bytes_; }

  /// Appends the low `width` bits (at most 64) of `value`; refused when `value` needs more.
  void Bits(std::uint64_t value, int width);
  /// Appends `value` as a two's complement number of `width` bits; refused when it does not fit.
  void SignedBits(std::int64_t value, int width);

  /// The field walker's writes, shared with BitReader: each sends a member.
  template <class Integer>
  void Unsigned(Integer& value, int width) {
    if constexpr (std::is_signed_v<Integer>) {
      if (value < 0) refused_ = true;
    }
    Bits(static_cast<std::uint64_t>(value), width);
  }
  /// Writes `value` as a two's complement field of `width` bits.
  template <class Integer>
  void Signed(Integer& value, int width) {
    SignedBits(static_cast<std::int64_t>(value), width);
  }
  /// Writes `value` as a one-bit field.
  void Flag(bool& value) { Bits(value ? 1 : 0, 1); }
  /// Writes `width` zero bits.
  void Reserved(int width) { Bits(0, width); }
  /// Writes `value` in units of 1/`divisor`, rounded, as an unsigned field.
  void Scaled(double& value, int width, double divisor);
  /// Writes `value` in units of 1/`divisor`, rounded, as a two's complement field.
  void ScaledSigned(double& value, int width, double divisor);
  /// Writes the count of the bytes of `text` in `count_width` bits, then the bytes.
  void CountedText(std::string& text, int count_width);

 private:
  std::vector<std::uint8_t> bytes_;
  int bits_in_last_byte_ = 8;
  bool refused_ = false;
};

}  // namespace tarvo::rtcm
