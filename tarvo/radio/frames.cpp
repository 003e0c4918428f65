/*
 * Computes the XOR check byte of a frame and spells bytes as hexadecimal text for the receiver to
 * pass on.
 */
#include "tarvo/radio/internal/frames.h"
#include "tarvo/platform/format.h"

namespace radio_internal {

unsigned char XorFrom(const Frame& frame, std::size_t first) {
  unsigned char sum = 0;
  for (std::size_t i = first; i < frame.size(); ++i) sum ^= frame[i];
  return sum;
}

// The count is in bytes, not digits: 0x40, 0x2C becomes "SENDHEX COM2 2 402C" and CR LF.
std::string PassThroughText(const unsigned char* data, unsigned long length) {
  std::string text = platform::Format("SENDHEX COM2 %lu ", length);
  static constexpr char kDigits[] = "0123456789ABCDEF";
  text.reserve(text.size() + 2 * length + 2);
  for (unsigned long i = 0; i < length; ++i) {
    text += kDigits[data[i] >> 4];
    text += kDigits[data[i] & 0x0F];
  }
  text += "\r\n";
  return text;
}

}  // namespace radio_internal
