/*
 * Checks the radio command tables and the path helper of the library. Each table is compared with
 * two independent sources: a written-out copy, and a frame that FromLayout builds from the table's
 * kind and block number. The tables are then put in a set to show that no two are alike. A table
 * added to the library needs a row here to be covered.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "kolvi/path.h"
#include "kolvi/radio_tables.h"
#include "kolvi/support/expected_radio_tables.h"

namespace {

namespace expected = expected_radio_tables;

using Table = std::vector<unsigned char>;

// Takes the array by reference, so its length N comes from its type and a table of the wrong size
// fails the comparison too.
template <std::size_t N>
Table Of(const unsigned char (&table)[N]) {
  return Table(table, table + N);
}

// A table as the header's layout builds it from its kind and block number, independently of
// the bytes written out in expected_radio_tables.h: a change made to a library table and to its
// written-out copy alike still fails here.
enum class Kind { kRead, kShortRead, kWrite, kShortWrite, kEnd };

// Long frames are 0x40, the code, its complement, the payload length with the low byte first, then
// the payload. For kWrite and block 0x30 that gives 40 57 A8 23 00 30 and 34 zeros, 40 bytes in
// all. The short read carries its block right after the complement, with no length, and the end
// frame stops at the complement.
Table FromLayout(Kind kind, unsigned char block) {
  const auto frame = [](unsigned char code, std::size_t payload) {
    // The complement is computed as an int, so it has to be cast back to a byte: for 'R', 0x52,
    // that leaves 0xAD.
    Table bytes{0x40, code, static_cast<unsigned char>(~code),
                static_cast<unsigned char>(payload & 0xFF),
                static_cast<unsigned char>(payload >> 8)};
    bytes.resize(5 + payload, 0x00);
    return bytes;
  };
  Table bytes;
  switch (kind) {
    case Kind::kRead:
      bytes = frame('R', 2);
      break;
    case Kind::kShortRead:
      return {0x40, 'r', static_cast<unsigned char>(~'r'), block};
    case Kind::kWrite:
      bytes = frame('W', 35);
      break;
    // Has the same code as kWrite and differs in its payload length alone: 16 makes a frame of 21
    // bytes.
    case Kind::kShortWrite:
      bytes = frame('W', 16);
      break;
    case Kind::kEnd:
      return {0x40, 'E', static_cast<unsigned char>(~'E')};
  }
  // The block is the first payload byte, just after the five header bytes. The kinds without a
  // payload have returned by now, so the index is within the frame.
  bytes[5] = block;
  return bytes;
}

// Every table byte for byte against the bytes written out in the test, and against its kind
// and block number in the header's layout.
TEST(RadioTables, HoldTheirBytes) {
  struct Row {
    const char* name;
    Table actual;
    Table expected;
    Kind kind;
    unsigned char block;
  };
  // The name serves as the failure message. The block of the kEnd row is a filler, as FromLayout
  // does not use it for that kind.
  const Row rows[] = {
      {"g_bReadPowCmd", Of(g_bReadPowCmd), expected::kReadPowCmd, Kind::kRead, 0x01},
      {"g_bReadFreCmd", Of(g_bReadFreCmd), expected::kReadFreCmd, Kind::kRead, 0x02},
      {"g_bReadCodePlug", Of(g_bReadCodePlug), expected::kReadCodePlug, Kind::kRead, 0x03},
      {"g_bRead1", Of(g_bRead1), expected::kRead1, Kind::kShortRead, 0x11},
      {"g_bRead2", Of(g_bRead2), expected::kRead2, Kind::kShortRead, 0x12},
      {"g_bRead3", Of(g_bRead3), expected::kRead3, Kind::kShortRead, 0x13},
      {"g_bRead4", Of(g_bRead4), expected::kRead4, Kind::kShortRead, 0x14},
      {"g_bRead5", Of(g_bRead5), expected::kRead5, Kind::kRead, 0x15},
      {"g_bRead6", Of(g_bRead6), expected::kRead6, Kind::kRead, 0x16},
      {"g_bRead7", Of(g_bRead7), expected::kRead7, Kind::kRead, 0x17},
      {"g_bRead8", Of(g_bRead8), expected::kRead8, Kind::kRead, 0x18},
      {"g_bRead9", Of(g_bRead9), expected::kRead9, Kind::kRead, 0x19},
      {"g_bRead10", Of(g_bRead10), expected::kRead10, Kind::kRead, 0x1A},
      {"g_bRead11", Of(g_bRead11), expected::kRead11, Kind::kRead, 0x1B},
      {"g_bRead12", Of(g_bRead12), expected::kRead12, Kind::kRead, 0x1C},
      {"g_bRead13", Of(g_bRead13), expected::kRead13, Kind::kRead, 0x1D},
      {"g_bRead14", Of(g_bRead14), expected::kRead14, Kind::kRead, 0x1E},
      {"g_bRead15", Of(g_bRead15), expected::kRead15, Kind::kRead, 0x1F},
      {"g_bRead16", Of(g_bRead16), expected::kRead16, Kind::kRead, 0x20},
      {"g_bRead17", Of(g_bRead17), expected::kRead17, Kind::kRead, 0x21},
      {"g_bRead18", Of(g_bRead18), expected::kRead18, Kind::kRead, 0x22},
      {"g_bRead19", Of(g_bRead19), expected::kRead19, Kind::kRead, 0x23},
      {"g_bRead20", Of(g_bRead20), expected::kRead20, Kind::kRead, 0x24},
      {"g_bRead21", Of(g_bRead21), expected::kRead21, Kind::kRead, 0x25},
      {"g_bRead22", Of(g_bRead22), expected::kRead22, Kind::kRead, 0x26},
      {"g_bRead23", Of(g_bRead23), expected::kRead23, Kind::kRead, 0x27},
      {"g_bWrTime", Of(g_bWrTime), expected::kWrTime, Kind::kWrite, 0x30},
      {"g_bWrTime_3", Of(g_bWrTime_3), expected::kWrTime_3, Kind::kWrite, 0x31},
      {"g_b2WPow1", Of(g_b2WPow1), expected::k2WPow1, Kind::kWrite, 0x32},
      {"g_b2WPow2", Of(g_b2WPow2), expected::k2WPow2, Kind::kWrite, 0x33},
      {"g_b438Fre1", Of(g_b438Fre1), expected::k438Fre1, Kind::kWrite, 0x34},
      {"g_b438Fre2", Of(g_b438Fre2), expected::k438Fre2, Kind::kWrite, 0x35},
      {"g_bUntitle1", Of(g_bUntitle1), expected::kUntitle1, Kind::kWrite, 0x41},
      {"g_bUntitle2", Of(g_bUntitle2), expected::kUntitle2, Kind::kWrite, 0x42},
      {"g_bUntitle3", Of(g_bUntitle3), expected::kUntitle3, Kind::kWrite, 0x43},
      {"g_bUntitle4", Of(g_bUntitle4), expected::kUntitle4, Kind::kWrite, 0x44},
      {"g_bUntitle5", Of(g_bUntitle5), expected::kUntitle5, Kind::kWrite, 0x45},
      {"g_bUntitle6", Of(g_bUntitle6), expected::kUntitle6, Kind::kWrite, 0x46},
      {"g_bUntitle7", Of(g_bUntitle7), expected::kUntitle7, Kind::kWrite, 0x47},
      {"g_bUntitle8", Of(g_bUntitle8), expected::kUntitle8, Kind::kWrite, 0x48},
      {"g_bUntitle9", Of(g_bUntitle9), expected::kUntitle9, Kind::kWrite, 0x49},
      {"g_bUntitle10", Of(g_bUntitle10), expected::kUntitle10, Kind::kWrite, 0x4A},
      {"g_bUntitle11", Of(g_bUntitle11), expected::kUntitle11, Kind::kWrite, 0x4B},
      {"g_bUntitle12", Of(g_bUntitle12), expected::kUntitle12, Kind::kWrite, 0x4C},
      {"g_bUntitle13", Of(g_bUntitle13), expected::kUntitle13, Kind::kShortWrite, 0x4D},
      {"g_bUntitle14", Of(g_bUntitle14), expected::kUntitle14, Kind::kEnd, 0x00},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.actual, row.expected) << row.name;
    // Compares the library's table, not the written-out copy, so each of the two checks can fail
    // without the other.
    EXPECT_EQ(row.actual, FromLayout(row.kind, row.block)) << row.name;
  }

  // Distinct tables: a test that sees one on the wire knows which it was.
  std::set<Table> distinct;
  for (const Row& row : rows) distinct.insert(row.actual);
  // A set drops duplicates, so the sizes agree only when no two rows hold the same bytes.
  EXPECT_EQ(distinct.size(), std::size(rows));
}

// The folder is what stands before the last slash, without the slash. For "/app" that is an empty
// string, so adding "/" and the name gives the path back, while a bare name gives "." for the
// current folder. A null path also gives an empty string, so a caller cannot tell it from the root
// by the result.
TEST(StrGetPath, GivesTheFolderWithoutATrailingSeparator) {
  EXPECT_EQ(strGetPath("/opt/survey/bin/app"), "/opt/survey/bin");
  EXPECT_EQ(strGetPath("/app"), "");
  EXPECT_EQ(strGetPath("app"), ".");
  EXPECT_EQ(strGetPath(nullptr), "");
}

}  // namespace
