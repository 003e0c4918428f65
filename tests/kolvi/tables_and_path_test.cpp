#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "kolvi/path.h"
#include "kolvi/radio_tables.h"
#include "kolvi/support/expected_radio_tables.h"

namespace {

namespace expected = expected_radio_tables;

using Table = std::vector<unsigned char>;

template <std::size_t N>
Table Of(const unsigned char (&table)[N]) {
  return Table(table, table + N);
}

// Every table byte for byte against the bytes written out in the test.
TEST(RadioTables, HoldTheirBytes) {
  struct Row {
    const char* name;
    Table actual;
    Table expected;
  };
  const Row rows[] = {
      {"g_bReadPowCmd", Of(g_bReadPowCmd), expected::kReadPowCmd},
      {"g_bReadFreCmd", Of(g_bReadFreCmd), expected::kReadFreCmd},
      {"g_bReadCodePlug", Of(g_bReadCodePlug), expected::kReadCodePlug},
      {"g_bRead1", Of(g_bRead1), expected::kRead1},
      {"g_bRead2", Of(g_bRead2), expected::kRead2},
      {"g_bRead3", Of(g_bRead3), expected::kRead3},
      {"g_bRead4", Of(g_bRead4), expected::kRead4},
      {"g_bRead5", Of(g_bRead5), expected::kRead5},
      {"g_bRead6", Of(g_bRead6), expected::kRead6},
      {"g_bRead7", Of(g_bRead7), expected::kRead7},
      {"g_bRead8", Of(g_bRead8), expected::kRead8},
      {"g_bRead9", Of(g_bRead9), expected::kRead9},
      {"g_bRead10", Of(g_bRead10), expected::kRead10},
      {"g_bRead11", Of(g_bRead11), expected::kRead11},
      {"g_bRead12", Of(g_bRead12), expected::kRead12},
      {"g_bRead13", Of(g_bRead13), expected::kRead13},
      {"g_bRead14", Of(g_bRead14), expected::kRead14},
      {"g_bRead15", Of(g_bRead15), expected::kRead15},
      {"g_bRead16", Of(g_bRead16), expected::kRead16},
      {"g_bRead17", Of(g_bRead17), expected::kRead17},
      {"g_bRead18", Of(g_bRead18), expected::kRead18},
      {"g_bRead19", Of(g_bRead19), expected::kRead19},
      {"g_bRead20", Of(g_bRead20), expected::kRead20},
      {"g_bRead21", Of(g_bRead21), expected::kRead21},
      {"g_bRead22", Of(g_bRead22), expected::kRead22},
      {"g_bRead23", Of(g_bRead23), expected::kRead23},
      {"g_bWrTime", Of(g_bWrTime), expected::kWrTime},
      {"g_bWrTime_3", Of(g_bWrTime_3), expected::kWrTime_3},
      {"g_b2WPow1", Of(g_b2WPow1), expected::k2WPow1},
      {"g_b2WPow2", Of(g_b2WPow2), expected::k2WPow2},
      {"g_b438Fre1", Of(g_b438Fre1), expected::k438Fre1},
      {"g_b438Fre2", Of(g_b438Fre2), expected::k438Fre2},
      {"g_bUntitle1", Of(g_bUntitle1), expected::kUntitle1},
      {"g_bUntitle2", Of(g_bUntitle2), expected::kUntitle2},
      {"g_bUntitle3", Of(g_bUntitle3), expected::kUntitle3},
      {"g_bUntitle4", Of(g_bUntitle4), expected::kUntitle4},
      {"g_bUntitle5", Of(g_bUntitle5), expected::kUntitle5},
      {"g_bUntitle6", Of(g_bUntitle6), expected::kUntitle6},
      {"g_bUntitle7", Of(g_bUntitle7), expected::kUntitle7},
      {"g_bUntitle8", Of(g_bUntitle8), expected::kUntitle8},
      {"g_bUntitle9", Of(g_bUntitle9), expected::kUntitle9},
      {"g_bUntitle10", Of(g_bUntitle10), expected::kUntitle10},
      {"g_bUntitle11", Of(g_bUntitle11), expected::kUntitle11},
      {"g_bUntitle12", Of(g_bUntitle12), expected::kUntitle12},
      {"g_bUntitle13", Of(g_bUntitle13), expected::kUntitle13},
      {"g_bUntitle14", Of(g_bUntitle14), expected::kUntitle14},
  };
  for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected) << row.name;

  // Distinct tables: a test that sees one on the wire knows which it was.
  std::set<Table> distinct;
  for (const Row& row : rows) distinct.insert(row.actual);
  EXPECT_EQ(distinct.size(), std::size(rows));
}

TEST(StrGetPath, GivesTheFolderWithoutATrailingSeparator) {
  EXPECT_EQ(strGetPath("/opt/survey/bin/app"), "/opt/survey/bin");
  EXPECT_EQ(strGetPath("/app"), "");
  EXPECT_EQ(strGetPath("app"), ".");
  EXPECT_EQ(strGetPath(nullptr), "");
}

}  // namespace
