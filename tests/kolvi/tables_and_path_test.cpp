#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "kolvi/path.h"
#include "kolvi/radio_tables.h"

namespace {

using Table = std::vector<unsigned char>;

template <std::size_t N>
Table Of(const unsigned char (&table)[N]) {
  return Table(table, table + N);
}

TEST(RadioTables, HaveTheirLengthsAndAreAllDifferent) {
  static_assert(sizeof g_bReadPowCmd == 7 && sizeof g_bReadCodePlug == 7);
  static_assert(sizeof g_bRead4 == 4 && sizeof g_bRead5 == 7 && sizeof g_bRead23 == 7);
  static_assert(sizeof g_bWrTime_3 == 40 && sizeof g_bUntitle12 == 40);
  static_assert(sizeof g_bUntitle13 == 21 && sizeof g_bUntitle14 == 3);
  const std::vector<Table> tables = {
      Of(g_bReadPowCmd), Of(g_bReadFreCmd), Of(g_bReadCodePlug), Of(g_bRead1),     Of(g_bRead2),
      Of(g_bRead3),      Of(g_bRead4),      Of(g_bRead5),        Of(g_bRead6),     Of(g_bRead7),
      Of(g_bRead8),      Of(g_bRead9),      Of(g_bRead10),       Of(g_bRead11),    Of(g_bRead12),
      Of(g_bRead13),     Of(g_bRead14),     Of(g_bRead15),       Of(g_bRead16),    Of(g_bRead17),
      Of(g_bRead18),     Of(g_bRead19),     Of(g_bRead20),       Of(g_bRead21),    Of(g_bRead22),
      Of(g_bRead23),     Of(g_bWrTime),     Of(g_bWrTime_3),     Of(g_b2WPow1),    Of(g_b2WPow2),
      Of(g_b438Fre1),    Of(g_b438Fre2),    Of(g_bUntitle1),     Of(g_bUntitle2),  Of(g_bUntitle3),
      Of(g_bUntitle4),   Of(g_bUntitle5),   Of(g_bUntitle6),     Of(g_bUntitle7),  Of(g_bUntitle8),
      Of(g_bUntitle9),   Of(g_bUntitle10),  Of(g_bUntitle11),    Of(g_bUntitle12), Of(g_bUntitle13),
      Of(g_bUntitle14)};
  // Distinct tables: a test that sees one on the wire knows which it was.
  EXPECT_EQ(std::set<Table>(tables.begin(), tables.end()).size(), tables.size());
  for (const Table& table : tables) {
    EXPECT_EQ(table[0], 0x40);
    EXPECT_EQ(table[2], static_cast<unsigned char>(~table[1]));
  }
  EXPECT_EQ(Of(g_bReadPowCmd), (Table{0x40, 0x52, 0xAD, 0x02, 0x00, 0x01, 0x00}));
  EXPECT_EQ(g_bWrTime_3[5], 0x31);
}

TEST(StrGetPath, GivesTheFolderWithoutATrailingSeparator) {
  EXPECT_EQ(strGetPath("/opt/survey/bin/app"), "/opt/survey/bin");
  EXPECT_EQ(strGetPath("/app"), "");
  EXPECT_EQ(strGetPath("app"), ".");
  EXPECT_EQ(strGetPath(nullptr), "");
}

}  // namespace
