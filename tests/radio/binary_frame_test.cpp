/*
 * Pins down the bytes a port sends for binary commands, both straight to the radio and wrapped as
 * text for the receiver. A test makes a call on the port, reads the expected number of bytes at
 * the far end, then uses Quiet to show that nothing followed. The last two tests need no far end:
 * one copies a record, the other drives a port that was never opened.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "radio/support/radio_link.h"

namespace {

using test_support::BareFrame;
using test_support::Bytes;
using test_support::BytesOf;
using test_support::PassThrough;
using BinaryFrameTest = test_support::RadioLinkTest;

// A code XORed with its complement gives FF, so a frame without payload ends in 40 ^ FF = BF
// whatever its code. Length and payload then alter that: BF ^ 02 ^ 01 ^ 02 = BE.
TEST_F(BinaryFrameTest, FramesCodeComplementLengthPayloadAndXor) {
  port.vSendQueryCmd();
  EXPECT_EQ(Next(6), (Bytes{0x40, 0x2B, 0xD4, 0x00, 0x00, 0xBF}));

  // A second argument of 0 leaves out the closing XOR byte, so five bytes go out instead of six.
  port.vSendCommand(43, 0, 0, nullptr, 0, 0);
  EXPECT_EQ(Next(5), (Bytes{0x40, 0x2B, 0xD4, 0x00, 0x00}));

  const unsigned char payload[] = {0x01, 0x02};
  port.vSendCommand(70, 1, 2, payload, 0, 0);
  EXPECT_EQ(Next(8), (Bytes{0x40, 0x46, 0xB9, 0x02, 0x00, 0x01, 0x02, 0xBE}));
  EXPECT_TRUE(Quiet());
}

// The length goes low byte first, FA 00 for 250, and the frame is 5 + 250 = 255 bytes without the
// XOR.
TEST_F(BinaryFrameTest, PayloadLimitIs250Bytes) {
  std::vector<unsigned char> payload(251, 0x5A);
  port.vSendCommand(70, 0, 250, payload.data(), 0, 0);
  const Bytes frame = Next(255);
  ASSERT_EQ(frame.size(), 255u);
  EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 5), (Bytes{0x40, 0x46, 0xB9, 0xFA, 0x00}));
  EXPECT_EQ(Bytes(frame.begin() + 5, frame.end()), Bytes(250, 0x5A));

  // Sends nothing at all, not a shortened frame: the next six bytes read already belong to the
  // call after it.
  port.vSendCommand(70, 1, 251, payload.data(), 0, 0);  // beyond the frame's limit
  port.vSendCommand(70, 1, 5, nullptr, 0, 0);           // no payload to copy: none is sent
  EXPECT_EQ(Next(6), BareFrame(70));
  EXPECT_TRUE(Quiet());
}

// The number after COM2 counts the bytes carried, not the hex digits: 6 for twelve digits.
TEST_F(BinaryFrameTest, ThroughTheReceiverFramesBecomeHexText) {
  port.m_bViaOEM = 1;
  port.vSendQueryCmd();
  const Bytes text = BytesOf("SENDHEX COM2 6 402BD40000BF\r\n");
  EXPECT_EQ(Next(text.size()), text);

  const unsigned char payload[] = {0x00, 0xAB, 0xFF};
  port.vSendCommand(90, 1, 3, payload, 0, 0);
  const Bytes expected =
      PassThrough({0x40, 0x5A, 0xA5, 0x03, 0x00, 0x00, 0xAB, 0xFF, 0xBF ^ 0x03 ^ 0xAB ^ 0xFF});
  EXPECT_EQ(Next(expected.size()), expected);

  port.m_bViaOEM = 0;  // takes effect at the next write
  port.WriteToPortOEM(payload, 3, 0, 0);
  EXPECT_EQ(Next(3), (Bytes{0x00, 0xAB, 0xFF}));
  port.m_bViaOEM = 1;
  port.WriteToPortOEM(payload, 3, 0, 0);
  const Bytes short_text = BytesOf("SENDHEX COM2 3 00ABFF\r\n");
  EXPECT_EQ(Next(short_text.size()), short_text);
  EXPECT_TRUE(Quiet());
}

TEST(Passcom2b, CopiesTheWholeRecordOrNothing) {
  CFennoPort port;
  unsigned char source[112];
  // The step of 3 gives 112 different values modulo 256, so a shifted or repeated byte shows up.
  for (int i = 0; i < 112; ++i) source[i] = static_cast<unsigned char>(i * 3 + 1);
  PASSCOMB_LOG record;
  std::memset(&record, 0xEE, sizeof record);

  port.vProcessPasscom2b(nullptr, &record);
  EXPECT_EQ(Bytes(record.bytes, record.bytes + 112), Bytes(112, 0xEE));
  port.vProcessPasscom2b(source, &record);
  EXPECT_EQ(Bytes(record.bytes, record.bytes + 112), Bytes(source, source + 112));
}

TEST(FennoPortClosed, WritesNothingAndDoesNotFail) {
  CFennoPort port;
  EXPECT_EQ(port.m_byWrTimeKind, 2);
  EXPECT_EQ(port.m_bViaOEM, 0);
  EXPECT_EQ(port.m_bUpdateDone, 0);
  EXPECT_TRUE(port.m_byCmdArray.empty());
  port.vSendQueryCmd();
  port.vSendOrmunString("SI", 0, 0);
  port.vBuildWriteGPSCmd();
  // Ends only because a call takes entries off the queue even when the port cannot write them.
  while (port.nSendCommandArray() > 0) {
  }
  EXPECT_TRUE(port.m_byCmdArray.empty());
}

}  // namespace
