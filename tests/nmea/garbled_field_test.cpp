#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tarvo/tarvo.h"

#include "nmea/support/sentence_rows.h"

using namespace tarvo_test;

// A field garbled on its way (a faulty device, a converter, a noisy link whose errors the
// checksum misses) must never read as a believable value: the field is absent, exactly as an
// empty one, and the rest of the line decodes as before.
namespace {

// Real lines of one epoch from a receiver's log, each data field replaceable.
const char* const kGga = "$GPGGA,125106,3854.5087,N,07726.4523,W,8,10,2.0,268.8,M,-33.9,M,,";
const char* const kRmc = "$GPRMC,125106,A,3854.5087,N,07726.4523,W,0.0,0.0,241011,10.5,W,S";
const char* const kGll = "$GPGLL,3854.5087,N,07726.4523,W,125106,A,S";
const char* const kZda = "$GPZDA,201530.00,04,07,2002,00,00";

// `body` with data field `field` (1 = the first after the address) replaced by `text`.
std::string WithField(const std::string& body, int field, const std::string& text) {
  std::size_t start = 0;
  for (int separators = 0; separators < field; ++separators) start = body.find(',', start) + 1;
  const std::size_t end = body.find(',', start);
  return body.substr(0, start) + text + (end == std::string::npos ? "" : body.substr(end));
}

struct Garbling {
  const char* line;  // the well-formed line, without its checksum
  int field;         // the field garbled
  const char* text;  // what it holds instead
  // Members that change, with what they must read; every other member reads as before.
  MemberMap changed;
};

void PrintTo(const Garbling& row, std::ostream* out) {
  *out << WithField(row.line, row.field, row.text);
}

const MemberMap kNoTime = {{"UtcText", "(absent)"}, {"FixTime", "(absent)"}, {"Utc", "(absent)"}};

const MemberMap kNoZdaDate = {{"Day", "(absent)"},
                              {"Month", "(absent)"},
                              {"Year", "(absent)"},
                              {"Utc", "(absent)"},
                              {"FixTime", "20:15:30"}};

MemberMap With(MemberMap map, const MemberMap& more) {
  map.insert(more.begin(), more.end());
  return map;
}

const std::vector<Garbling> kGarblings = {
    // Latitudes: a letter in the digits, more than 90 degrees, 60 minutes or more, a sign.
    {kGga, 2, "38x4.5087", {{"Position", "0.00000,,7726.45230,W"}}},
    {kGga, 2, "9554.5087", {{"Position", "0.00000,,7726.45230,W"}}},
    {kGga, 2, "3861.5087", {{"Position", "0.00000,,7726.45230,W"}}},
    {kGga, 2, "9000.0001", {{"Position", "0.00000,,7726.45230,W"}}},
    {kGga, 2, "-3854.5087", {{"Position", "0.00000,,7726.45230,W"}}},
    {kGga, 2, "+3854.5087", {{"Position", "0.00000,,7726.45230,W"}}},
    {kGga, 2, " 3854.5087", {{"Position", "0.00000,,7726.45230,W"}}},
    {kGga, 3, "X", {{"Position", "0.00000,,7726.45230,W"}}},
    {kGga, 3, "North", {{"Position", "0.00000,,7726.45230,W"}}},
    // Longitudes: beyond 180 degrees, two decimal points, an exponent.
    {kGga, 4, "19026.4523", {{"Position", "3854.50870,N,0.00000,"}}},
    {kGga, 4, "07726..4523", {{"Position", "3854.50870,N,0.00000,"}}},
    {kGga, 4, "7.7e3", {{"Position", "3854.50870,N,0.00000,"}}},
    {kGga, 5, "w", {{"Position", "3854.50870,N,0.00000,"}}},
    // Numbers: altitude, dilution, satellites, geoid separation.
    {kGga, 9, "2x68.8", {{"AltitudeMeters", "(absent)"}}},
    {kGga, 9, "268.8.1", {{"AltitudeMeters", "(absent)"}}},
    {kGga, 8, "x2.0", {{"HorizontalDilution", "(absent)"}}},
    {kGga, 8, "inf", {{"HorizontalDilution", "(absent)"}}},
    {kGga, 7, "1O", {{"SatellitesInUse", "(absent)"}}},
    {kGga, 11, "-33.9-", {{"GeoidSeparationMeters", "(absent)"}}},
    {kGga, 11, "--33.9", {{"GeoidSeparationMeters", "(absent)"}}},
    // Times: hour 25, minute 60, second 61, a letter, too short.
    {kGga, 1, "253519", kNoTime},
    {kGga, 1, "126006", kNoTime},
    {kGga, 1, "125161", kNoTime},
    {kGga, 1, "12510x", kNoTime},
    {kGga, 1, "1251", kNoTime},
    {kGga, 1, "125106.x", kNoTime},
    // RMC: speed, track, status and date.
    {kRmc, 7, "0x.0", {{"SpeedKnots", "(absent)"}}},
    {kRmc, 8, "0.0.", {{"TrackDegreesTrue", "(absent)"}}},
    {kRmc, 2, "Q", {{"Status", "(absent)"}}},
    {kRmc, 9, "321011", {{"DateText", "(absent)"}, {"Utc", "(absent)"}}},
    {kRmc, 9, "241311", {{"DateText", "(absent)"}, {"Utc", "(absent)"}}},
    {kRmc, 9, "290221", {{"DateText", "(absent)"}, {"Utc", "(absent)"}}},  // no 29 February 2021
    {kRmc, 9, "2410111", {{"DateText", "(absent)"}, {"Utc", "(absent)"}}},
    {kRmc, 1, "240000", With(kNoTime, {{"Utc", "(absent)"}})},
    // GLL: a position and a time elsewhere in the line.
    {kGll, 1, "3854.50x7", {{"Position", "0.00000,,7726.45230,W"}}},
    {kGll, 5, "1251o6", kNoTime},
    // ZDA: a day or a month out of range makes no date: none of its parts is taken, and the
    // fix time, as for a ZDA without a date, is the time of day today.
    {kZda, 2, "32", kNoZdaDate},
    {kZda, 3, "13", kNoZdaDate},
    {kZda, 3, "-7", kNoZdaDate},
};

class GarbledFieldTest : public ::testing::TestWithParam<Garbling> {};

TEST_P(GarbledFieldTest, IsAbsentAndTheRestDecodesAsBefore) {
  const Garbling& row = GetParam();
  CNMEA0183 good;
  good << Checksummed(row.line).c_str();
  ASSERT_EQ(good.Parse(), 1) << good.LastRefusalText();
  ASSERT_NE(good.LastDecoder(), nullptr);
  const MemberMap before = Members(*good.LastDecoder());

  CNMEA0183 nmea;
  nmea << Checksummed(WithField(row.line, row.field, row.text)).c_str();
  ASSERT_EQ(nmea.Parse(), 1) << nmea.LastRefusalText();
  const RESPONSE* decoder = nmea.LastDecoder();
  ASSERT_NE(decoder, nullptr);
  EXPECT_EQ(decoder->IsFieldPresent(row.field), 0);
  const MemberMap after = Members(*decoder);
  for (const auto& [name, value] : before) {
    const std::string base = name.substr(0, name.find('.'));
    const auto changed = row.changed.find(base);
    if (changed != row.changed.end() && name != base) continue;  // "FixTime.date" of a time
    const auto found = after.find(name);
    ASSERT_NE(found, after.end()) << name;
    if (changed == row.changed.end()) {
      EXPECT_EQ(found->second, value) << name << " changed";
    } else {
      EXPECT_EQ(found->second, changed->second) << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(RealLines, GarbledFieldTest, ::testing::ValuesIn(kGarblings));

}  // namespace
