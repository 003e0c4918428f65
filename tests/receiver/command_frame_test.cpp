/*
 * Checks the two steps that turn a command's text argument into bytes for the receiver.
 * BuildPayload reads space-separated tokens whose first letter, in either case, picks how the rest
 * is encoded; BuildFrame then adds a header, a checksum and a line end. The tables pair inputs
 * with exact bytes, so a change in byte order or number parsing shows.
 */
#include "tarvo/receiver/command_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
using tarvo::receiver::BuildFrame;
using tarvo::receiver::BuildPayload;

TEST(BuildPayload, TokensByTheirFirstLetter) {
  struct Row {
    const char* text;
    Bytes payload;
  };
  for (const Row& row : {
           Row{"I4660 L305419896 AZ C300", {0x34, 0x12, 0x56, 0x78, 0x12, 0x34, 0x5A, 0x2C}},
           Row{"C96 AE", {96, 0x45}},
           Row{"c33", {33}},
           Row{"i258 l1 a", {0x02, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00}},
           Row{"I-1", {0xFF, 0x00}},
           Row{"I-257", {0xFF, 0xFF}},  // -257 & 0xFF, then -257 / 256 = -1
           Row{"L-1", {0x00, 0xFF, 0x00, 0x00}},
           Row{"Q7 7 C5", {5}},
           Row{"   C1    C2   ", {1, 2}},
           Row{"C", {0}},
           Row{"Cx9", {0}},
           Row{"C+12abc", {12}},
           Row{"C-1", {0xFF}},
           Row{"", {}},
           Row{"      ", {}},
       }) {
    EXPECT_EQ(BuildPayload(row.text), row.payload) << '"' << row.text << '"';
  }
  EXPECT_EQ(BuildPayload(nullptr), Bytes{});
}

TEST(BuildPayload, LongTokensAndHugeNumbersAreDefined) {
  // Tokens past 15 characters and numbers past 32 bits: read whole, saturating as atoi does.
  EXPECT_EQ(BuildPayload("C0000000000000000000000000005"), Bytes{5});
  EXPECT_EQ(BuildPayload("I99999999999999999999"), (Bytes{0xFF, 0xFF}));
  // The value stops at 0x7FFFFFFF, whose low word FF FF goes out before 7F FF.
  EXPECT_EQ(BuildPayload("L99999999999999999999"), (Bytes{0xFF, 0xFF, 0x7F, 0xFF}));
  EXPECT_EQ(BuildPayload("L-99999999999999999999"), (Bytes{0x00, 0x00, 0x80, 0x00}));
  EXPECT_EQ(BuildPayload(("A" + std::string(1000, 'x')).c_str()), Bytes{'x'});

  std::string many;
  for (int i = 0; i < 300; ++i) many += "C7 ";
  EXPECT_EQ(BuildPayload(many.c_str()), Bytes(300, 7)) << "past 250 bytes and 256 characters";
}

TEST(BuildFrame, HeaderPayloadXorAndLineEnd) {
  struct Row {
    unsigned char code;
    Bytes payload;
    Bytes frame;
  };
  // The checksum XORs the bytes before it: for code 28, 40 ^ 1C ^ E3 ^ 01 ^ 21 is 9F.
  for (const Row& row : {
           Row{21, {}, {0x40, 0x15, 0xEA, 0x00, 0x00, 0xBF, 0x0D, 0x0A}},
           Row{31, {96, 0x45}, {0x40, 0x1F, 0xE0, 0x02, 0x00, 0x60, 0x45, 0x98, 0x0D, 0x0A}},
           Row{28, {33}, {0x40, 0x1C, 0xE3, 0x01, 0x00, 0x21, 0x9F, 0x0D, 0x0A}},
           Row{0, {}, {0x40, 0x00, 0xFF, 0x00, 0x00, 0xBF, 0x0D, 0x0A}},
       }) {
    EXPECT_EQ(BuildFrame(row.code, row.payload), row.frame) << int(row.code);
  }
  const Bytes frame = BuildFrame(5, Bytes(300, 1));
  ASSERT_EQ(frame.size(), 308u);
  EXPECT_EQ(frame[3], 0x2C);
  EXPECT_EQ(frame[4], 0x01);
}

}  // namespace
