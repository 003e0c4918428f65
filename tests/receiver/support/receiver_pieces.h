#pragma once

// What a receiver sends, and how the tests take it from a receiving port.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tarvo/receiver/receiving_port.h"

namespace test_support {

using namespace std::string_literals;

inline const std::string kGga =
    "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
inline const std::string kRmc =
    "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n";
// The receiver's reply to command 41: "@", code, length 3, status 0 and the sum 0x006C.
inline const std::string kReply41 = "\x40\x29\x03\x00\x00\x6c\x00\r\n"s;

// The receiver's reply to the command with the code, as kReply41 is to 41: "@", code, length 3,
// status 0, the sum of the bytes before it (low byte first), CR LF.
inline std::string ReplyTo(unsigned char code) {
  const unsigned sum = '@' + code + 3u;
  return "@"s + static_cast<char>(code) + "\x03\x00\x00"s + static_cast<char>(sum & 0xFF) +
         static_cast<char>(sum >> 8) + "\r\n";
}
// A sentence, two bytes of noise, a sentence and a reply: what MixedPieces checks.
inline const std::string kMixedBytes = kGga + "\x01\x02"s + kRmc + kReply41;

// The next piece of the kind, the others passed over, within half a minute.
inline std::optional<tarvo::ReceivedPiece> NextOfKind(tarvo::ReceivingPort& port,
                                                      tarvo::ReceivedPiece::Kind kind) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < until) {
    std::optional<tarvo::ReceivedPiece> piece = port.Take(std::chrono::milliseconds(100));
    if (piece && piece->kind == kind) return piece;
  }
  return std::nullopt;
}

// The pieces kMixedBytes makes, in order, with no command waiting for the reply: it is marked
// as unsolicited.
inline void ExpectMixedPieces(const std::vector<tarvo::ReceivedPiece>& pieces) {
  using tarvo::ReceivedPiece;
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(pieces[0].kind, ReceivedPiece::kSentence);
  EXPECT_EQ(pieces[0].bytes, kGga);
  EXPECT_EQ(pieces[1].kind, ReceivedPiece::kNoise);
  EXPECT_EQ(pieces[1].bytes, "\x01\x02"s);
  EXPECT_EQ(pieces[2].bytes, kRmc);
  EXPECT_EQ(pieces[3].kind, ReceivedPiece::kReply);
  EXPECT_EQ(pieces[3].bytes, kReply41.substr(0, 7));
  EXPECT_EQ(pieces[3].command, -1);
  EXPECT_TRUE(pieces[3].unsolicited);
}

}  // namespace test_support
