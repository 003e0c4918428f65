#include <gtest/gtest.h>

#include <string>

#include "tarvo/ntrip/source_table.h"

namespace {

using tarvo::ntrip::FindMountPoint;
using tarvo::ntrip::GreatCircleMetres;
using tarvo::ntrip::NearestMountPoint;
using tarvo::ntrip::ParseSourceTable;
using tarvo::ntrip::SourceTable;

// Rows as casters send them: a virtual station that wants a position, a plain one, a row with
// no position, another caster, a network, a row of no known kind, a row cut short, and a line
// after the end that is not part of the table.
const std::string kTable =
    "STR;TAMPERE;Tampere;RTCM 3.2;1005(10),1077(1),1087(1);2;GPS+GLO;FINNET;FIN;61.50;23.76;1;1;"
    "sNTRIP;none;B;N;9600;VRS\r\n"
    "STR;HELSINKI;Helsinki;RTCM 3.1;1004(1),1006(10);2;GPS;FINNET;FIN;60.17;24.94;0;0;"
    "sNTRIP;none;N;Y;4800;\r\n"
    "STR;NOWHERE;;RTCM 3;;0;;;;;;0;0;;;N;N;0;\r\n"
    "CAS;caster.example.org;2101;Example;Example Oy;0;FIN;60.2;24.9;fallback.example.org;2101;\r\n"
    "NET;FINNET;Example Oy;B;N;https://example.org/net;https://example.org/str;"
    "https://example.org/reg;\r\n"
    "XYZ;not a kind of row\r\n"
    "STR;SHORT;Cut\r\n"
    "ENDSOURCETABLE\r\n"
    "STR;AFTER;After;RTCM 3;;0;;;;;;0;0;;;N;N;0;\r\n";

TEST(SourceTable, ReadsEveryKindOfRowAndCountsTheRest) {
  const SourceTable table = ParseSourceTable(kTable);
  EXPECT_TRUE(table.complete);
  ASSERT_EQ(table.mount_points.size(), 3u);
  EXPECT_EQ(table.unknown_rows, 2u);  // XYZ and the short STR

  const auto& vrs = table.mount_points[0];
  EXPECT_EQ(vrs.name, "TAMPERE");
  EXPECT_EQ(vrs.format, "RTCM 3.2");
  EXPECT_EQ(vrs.format_details, "1005(10),1077(1),1087(1)");
  EXPECT_EQ(vrs.carrier, 2);
  EXPECT_EQ(vrs.navigation_system, "GPS+GLO");
  EXPECT_EQ(vrs.country, "FIN");
  EXPECT_DOUBLE_EQ(vrs.latitude, 61.50);
  EXPECT_DOUBLE_EQ(vrs.longitude, 23.76);
  EXPECT_TRUE(vrs.wants_position);
  EXPECT_TRUE(vrs.network_solution);
  EXPECT_EQ(vrs.authentication, "B");
  EXPECT_FALSE(vrs.fee);
  EXPECT_EQ(vrs.bit_rate, 9600);
  EXPECT_FALSE(table.mount_points[1].wants_position);
  EXPECT_TRUE(table.mount_points[1].fee);
  EXPECT_DOUBLE_EQ(table.mount_points[2].latitude, 0);  // an empty number reads as 0

  ASSERT_EQ(table.casters.size(), 1u);
  EXPECT_EQ(table.casters[0].host, "caster.example.org");
  EXPECT_EQ(table.casters[0].port, 2101);
  EXPECT_EQ(table.casters[0].operator_name, "Example Oy");
  ASSERT_EQ(table.networks.size(), 1u);
  EXPECT_EQ(table.networks[0].identifier, "FINNET");
  EXPECT_EQ(table.networks[0].web_address, "https://example.org/net");
}

TEST(SourceTable, TakesBareLineFeedsAndNoticesAMissingEnd) {
  const SourceTable table =
      ParseSourceTable("STR;A;A;RTCM 3;;0;;;;1.5;2.5;0;0;;;N;N;0;\nSTR;B;B;RTCM 3;;0;;;;x;;0;0;");
  EXPECT_FALSE(table.complete);
  ASSERT_EQ(table.mount_points.size(), 1u);  // B lacks fields
  EXPECT_DOUBLE_EQ(table.mount_points[0].longitude, 2.5);
  EXPECT_EQ(table.unknown_rows, 1u);
}

TEST(SourceTable, FindsAMountPointByItsExactName) {
  const SourceTable table = ParseSourceTable(kTable);
  ASSERT_NE(FindMountPoint(table, "HELSINKI"), nullptr);
  EXPECT_EQ(FindMountPoint(table, "helsinki"), nullptr);
  EXPECT_EQ(FindMountPoint(table, "AFTER"), nullptr);
}

TEST(SourceTable, NearestMountPointByGreatCircle) {
  const SourceTable table = ParseSourceTable(kTable);
  struct Case {
    double latitude;
    double longitude;
    const char* nearest;
  };
  // Espoo is nearer Helsinki; Oulu is nearer Tampere; a place at 0,0 still prefers a station
  // with a position to one without.
  for (const Case& c : {Case{60.21, 24.66, "HELSINKI"}, Case{65.01, 25.47, "TAMPERE"},
                        Case{0.0, 0.0, "HELSINKI"}}) {
    const auto* nearest = NearestMountPoint(table, c.latitude, c.longitude);
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest->name, c.nearest) << c.latitude << "," << c.longitude;
  }
  EXPECT_EQ(NearestMountPoint(SourceTable{}, 60, 24), nullptr);
}

TEST(SourceTable, GreatCircleDistances) {
  // Helsinki to Tampere, about 160 km; a quarter of a meridian; one point to itself.
  EXPECT_NEAR(GreatCircleMetres(60.17, 24.94, 61.50, 23.76), 160500, 1000);
  EXPECT_NEAR(GreatCircleMetres(0, 0, 90, 0), 10007557, 10);
  EXPECT_DOUBLE_EQ(GreatCircleMetres(61.5, 23.76, 61.5, 23.76), 0);
  // Across the date line the short way round.
  EXPECT_NEAR(GreatCircleMetres(0, 179.5, 0, -179.5), 111195, 10);
}

}  // namespace
