/*
 * Packs fields bit by bit into a growing byte vector; the other writes end in Bits or in a
 * refusal. A value that does not fit sets refused_, which nothing here clears, and later fields
 * are still written, so one look at Refused() after the last field is enough.
 */
#include "tarvo/rtcm/bit_writer.h"

#include <cmath>

namespace tarvo::rtcm {
namespace {

// The nearest count of 1/`divisor` units, or nothing for a value no 64-bit number holds.
bool Units(double value, double divisor, std::int64_t& units) {
  const double scaled = std::round(value * divisor);
  // The bound lies just under 2^63, about 9.22e18, so the cast below cannot overflow; NaN and
  // infinity fail the first test.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18) return false;
  units = static_cast<std::int64_t>(scaled);
  return true;
}

}  // namespace

void BitWriter::Bits(std::uint64_t value, int width) {
  // Width 64 skips the shift, since shifting a 64-bit value by 64 is undefined.
  if (width < 0 || width > 64 || (width < 64 && value >> width != 0)) {
    refused_ = true;
    return;
  }
  for (int bit = width - 1; bit >= 0; --bit) {
    // The count starts at 8, so the first bit written opens the first byte.
    if (bits_in_last_byte_ == 8) {
      bytes_.push_back(0);
      bits_in_last_byte_ = 0;
    }
    bytes_.back() |= static_cast<std::uint8_t>(((value >> bit) & 1U) << (7 - bits_in_last_byte_));
    ++bits_in_last_byte_;
  }
}

void BitWriter::SignedBits(std::int64_t value, int width) {
  if (width <= 0 || width > 64) {
    refused_ = true;
    return;
  }
  if (width < 64) {
    const std::int64_t limit = std::int64_t{1} << (width - 1);
    if (value < -limit || value >= limit) {
      refused_ = true;
      return;
    }
    // The mask drops the sign extension, which Bits would refuse: -1 in 8 bits goes out as 255.
    Bits(static_cast<std::uint64_t>(value) & ((std::uint64_t{1} << width) - 1), width);
    return;
  }
  Bits(static_cast<std::uint64_t>(value), width);
}

void BitWriter::Scaled(double& value, int width, double divisor) {
  std::int64_t units = 0;
  if (!Units(value, divisor, units) || units < 0) {
    refused_ = true;
    return;
  }
  Bits(static_cast<std::uint64_t>(units), width);
}

void BitWriter::ScaledSigned(double& value, int width, double divisor) {
  std::int64_t units = 0;
  if (!Units(value, divisor, units)) {
    refused_ = true;
    return;
  }
  SignedBits(units, width);
}

void BitWriter::CountedText(std::string& text, int count_width) {
  Bits(text.size(), count_width);
  for (const char byte : text) Bits(static_cast<unsigned char>(byte), 8);
}

}  // namespace tarvo::rtcm
