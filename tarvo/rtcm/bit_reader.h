#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tarvo::rtcm {

/// Reads a message's fields in order from its payload, the first bit the most significant. It
/// never reads past the payload: a field that runs past the end reads as zero and marks the
/// reader as overrun, and every read after it does the same, so a decoder checks Overrun() once
/// at the end and refuses the message.
class BitReader {
 public:
  /// A reader of `payload`, from its first bit.
  explicit BitReader(std::span<const std::uint8_t> payload) : payload_(payload) {}

  /// The bits not read yet.
  std::size_t BitsLeft() const { return payload_.size() * 8 - position_; }
  /// Whether a read ran past the end of the payload.
  bool Overrun() const { return overrun_; }

  /// `width` (at most 64) bits as they stand, and as a two's complement number.
  std::uint64_t Bits(int width);
  /// `width` bits as a two's complement number; see Bits.
  std::int64_t SignedBits(int width);

  /// The field walker's reads, shared with BitWriter: each fills a member.
  template <class Integer>
  void Unsigned(Integer& value, int width) {
    value = static_cast<Integer>(Bits(width));
  }
  /// Reads a two's complement field of `width` bits into `value`.
  template <class Integer>
  void Signed(Integer& value, int width) {
    value = static_cast<Integer>(SignedBits(width));
  }
  /// Reads a one-bit field into `value`.
  void Flag(bool& value) { value = Bits(1) != 0; }
  /// Skips `width` reserved bits.
  void Reserved(int width) { Bits(width); }
  /// A number sent in units of 1/`divisor`.
  void Scaled(double& value, int width, double divisor) {
    value = static_cast<double>(Bits(width)) / divisor;
  }
  /// A two's complement number sent in units of 1/`divisor`.
  void ScaledSigned(double& value, int width, double divisor) {
    value = static_cast<double>(SignedBits(width)) / divisor;
  }
  /// A text sent as its count of bytes, `count_width` bits, and the bytes themselves; a count
  /// beyond the payload overruns and leaves the text empty.
  void CountedText(std::string& text, int count_width);

 private:
  std::span<const std::uint8_t> payload_;
  std::size_t position_ = 0;
  bool overrun_ = false;
};

}  // namespace tarvo::rtcm
