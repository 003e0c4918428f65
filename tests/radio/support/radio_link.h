#pragma once

// A radio port opened on a real serial line (a pseudo-terminal, or a COM port played under
// Wine); the test reads what the radio (or the receiver, for pass-through text) receives at the
// far end.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/hex_digits.h"
#include "far_end.h"
#include "kolvi/support/nothing_more_sent.h"
#include "tarvo/radio/fenno_port.h"

namespace test_support {

inline Bytes BytesOf(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

template <std::size_t N>
Bytes BytesOf(const unsigned char (&table)[N]) {
  return Bytes(table, table + N);
}

inline Bytes Joined(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A frame with no payload and the XOR on: 0x40 ^ code ^ ~code is always 0xBF.
inline Bytes BareFrame(std::uint8_t code) {
  return {0x40, code, static_cast<std::uint8_t>(~code), 0x00, 0x00, 0xBF};
}

// What the receiver gets when the bytes go through it to the radio.
inline Bytes PassThrough(const Bytes& bytes) {
  return BytesOf("SENDHEX COM2 " + std::to_string(bytes.size()) + " " +
                 test_common::HexDigits(bytes) + "\r\n");
}

class RadioLinkTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(port.bOpenPort(terminal.Name(), 9600), 1); }

  // The next count bytes at the far end (fewer if they don't come).
  Bytes Next(std::size_t count) const { return terminal.Receive(count, 2000); }
  // True when the port wrote nothing more (see NothingMoreSent).
  bool Quiet() { return NothingMoreSent(port, terminal); }

  FarEnd terminal;
  CFennoPort port;
};

}  // namespace test_support
