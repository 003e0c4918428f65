/*
 * Checks the light NMEA reader at two levels: CNmeaSentence, which cuts a line into fields and
 * converts them to times, dates, angles and numbers, and the records CRMCResponse and
 * CGGAResponse, whose Parse fills them from such a sentence. Parse answers 1 for an accepted line
 * and 0 for a refused one, and a refused line leaves the record's earlier values standing. Both
 * records refuse a wrong checksum, but they differ on a missing one: RMC refuses it and GGA
 * accepts it. Many cases start from a well-formed line and change one part of it, so a failure
 * points at that part.
 */
#include <gtest/gtest.h>

#include <string>

#include "tarvo/nmea/light/light_records.h"
#include "tarvo/nmea/light/nmea_sentence.h"

#include "nmea/support/sentence_rows.h"

namespace {

// Field 0 is the name after "$", and "*" parts fields as a comma does, so the checksum is itself a
// field: number 12 in this line and number 15 in the GGA line below.
const char* const kRmc = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A";
const char* const kGga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47";

void ExpectAngle(const NMEA_ANGLE& angle, int degrees, int minutes, int seconds, int hundredths) {
  EXPECT_EQ(angle.Degrees, degrees);
  EXPECT_EQ(angle.Minutes, minutes);
  EXPECT_EQ(angle.Seconds, seconds);
  EXPECT_EQ(angle.Hundredths, hundredths);
}

TEST(LightSentence, ReadsFieldsAndChecksum) {
  const CNmeaSentence s(kRmc);
  EXPECT_EQ(s.Field(0), "GPRMC");
  EXPECT_EQ(s.Field(12), "6A");
  EXPECT_EQ(s.ComputeChecksum(), 0x6A);
  EXPECT_EQ(s.IsChecksumBad(12), NMEA_FALSE);
  EXPECT_EQ(s.Field(13), "");
  // Field 13 lies past the end and reads as empty, so there is no checksum to judge. The answer is
  // NMEA_UNKNOWN, kept apart from NMEA_FALSE, which means the checksum was compared and fits.
  EXPECT_EQ(s.IsChecksumBad(13), NMEA_UNKNOWN);
  EXPECT_EQ(s.Field(-1), "");
  EXPECT_EQ(s.Boolean(2), NMEA_TRUE);
  EXPECT_EQ(CNmeaSentence("$X,a").Boolean(1), NMEA_UNKNOWN);

  const NMEA_TIME time = s.Time(1);
  EXPECT_EQ(time.Hour, 12);
  EXPECT_EQ(time.Minute, 35);
  EXPECT_EQ(time.Second, 19);
  const NMEA_DATE date = s.Date(9);
  EXPECT_EQ(date.Year, 1994);
  EXPECT_EQ(date.Month, 3);
  EXPECT_EQ(date.Day, 23);

  const NMEA_LATITUDE latitude = s.Latitude(3, 4);
  ExpectAngle(latitude.Angle, 48, 7, 2, 27);  // 0.038 x 60 truncates to 2.27
  EXPECT_EQ(latitude.Hemisphere, NORTH);
  const NMEA_LONGITUDE longitude = s.Longitude(5, 6);
  ExpectAngle(longitude.Angle, 11, 31, 0, 0);
  EXPECT_EQ(longitude.Hemisphere, EAST);
}

// Fields are found through an index made with the sentence; a caller may change Text after
// that, and a sentence may have more fields than the index holds.
TEST(LightSentence, FieldsFollowTheTextAsItIsNow) {
  CNmeaSentence s(kRmc);
  // "$GPRMC," takes positions 0 to 6, so position 8 is the second digit of the time and 123519
  // becomes 193519. Watching only the length of Text would miss this change.
  s.Text[8] = '9';  // the same length, changed in place
  EXPECT_EQ(s.Field(1), "193519");
  s.Text = "$GPXYZ,1,,3*00";
  EXPECT_EQ(s.Field(2), "");
  EXPECT_EQ(s.Field(3), "3");
  EXPECT_EQ(s.ChecksumFieldNumber(), 4);
  EXPECT_EQ(s.Fields().Field(4), "00");

  std::string many = "$PXXX";
  for (int i = 1; i <= 60; ++i) many += "," + std::to_string(i);
  const CNmeaSentence longer(many + "\r\n");
  // Each field holds its own number, so reading a neighbouring field by mistake shows at once.
  for (int field : {1, 38, 39, 40, 41, 60}) EXPECT_EQ(longer.Integer(field), field) << field;
  EXPECT_EQ(longer.Field(61), "");
  // Without a "*" there is no checksum field. The answer 0 is free to mean this because field 0 is
  // the sentence name.
  EXPECT_EQ(longer.ChecksumFieldNumber(), 0);
}

TEST(LightSentence, DatesAnglesAndConversions) {
  // Two-digit years fall between 1980 and 2079: 80 reads as 1980 and 79 as 2079. A date of four
  // digits gives year 0 and a time of five digits gives hour 0, not a partial reading.
  EXPECT_EQ(CNmeaSentence("$X,010180").Date(1).Year, 1980);
  EXPECT_EQ(CNmeaSentence("$X,311279").Date(1).Year, 2079);
  EXPECT_EQ(CNmeaSentence("$X,3112").Date(1).Year, 0);
  EXPECT_EQ(CNmeaSentence("$X,12345").Time(1).Hour, 0);
  ExpectAngle(CNmeaSentence("$X,4807.5").Angle(1), 48, 7, 30, 0);
  ExpectAngle(CNmeaSentence("$X,4807").Angle(1), 48, 7, 0, 0);  // whole minutes
  ExpectAngle(CNmeaSentence("$X,.").Angle(1), 0, 0, 0, 0);
  // An angle has no sign (the hemisphere letter after it says the side), nor anything but
  // digits and one point: such text is no angle.
  for (const char* garbled : {"$X,-4807.038", "$X,-0.5", "$X,48x7.038", "$X,4807..038"})
    ExpectAngle(CNmeaSentence(garbled).Angle(1), 0, 0, 0, 0);

  // 48 x 3600 + 7 x 60 + 30 = 173250 seconds, times 100 for the hundredths.
  EXPECT_EQ(CNmeaSentence::NmeaAngleToHundrethsOfSeconds({48, 7, 30, 0}), 17325000u);
  EXPECT_EQ(CNmeaSentence::NmeaBearingToHundrethsOfDegrees(123.456), 12345u);
  // In binary floating point 0.29 x 100 comes out just under 29, and the fraction is cut off, not
  // rounded. Below, -1.5 becomes -150, which wraps to 4294967296 - 150 as an unsigned 32-bit
  // number.
  EXPECT_EQ(CNmeaSentence::NmeaBearingToHundrethsOfDegrees(0.29), 28u);
  EXPECT_EQ(CNmeaSentence::NmeaBearingToHundrethsOfDegrees(359.99), 35999u);
  EXPECT_EQ(CNmeaSentence::NmeaBearingToHundrethsOfDegrees(-1.5), 4294967146u);
  EXPECT_EQ(CNmeaSentence::NmeaBearingToHundrethsOfDegrees(1e300), 0u);  // defined, not UB
}

// The using-declaration makes HexValue public here, so the test can call it even if the base class
// keeps it protected.
class HexProbe : public CNmeaSentence {
 public:
  using CNmeaSentence::HexValue;
};

TEST(LightSentence, HexValueCountsEveryCharacterPosition) {
  EXPECT_EQ(HexProbe::HexValue("4a"), 74u);
  // A character that is no hex digit adds zero but still shifts the digits before it: 4 x 16 + 0 =
  // 64.
  EXPECT_EQ(HexProbe::HexValue("4G"), 64u);
  EXPECT_EQ(HexProbe::HexValue(""), 0u);
  EXPECT_EQ(HexProbe::HexValue("FFFFFFFFFF"), 0xFFFFFFFFu);  // wraps at 32 bits
}

// A line whose field is garbled (its checksum made to fit again) is no valid fix: the field
// reads 0 and the validity says false, whatever the line's own status or quality says.
TEST(LightRecords, AGarbledFieldMakesNoValidFix) {
  const std::string rmc_body = "$GPRMC,125106,A,3854.5087,N,07726.4523,W,0.0,0.0,241011,10.5,W,S";
  CRMCResponse good;
  ASSERT_EQ(good.Parse(CNmeaSentence(tarvo_test::Checksummed(rmc_body))), 1);
  EXPECT_EQ(good.Status, NMEA_TRUE);
  // In order: a letter among the digits, 95 degrees of latitude, 190 degrees of longitude, a
  // lower-case hemisphere, hour 25, day 32, a letter in the speed, and a status letter that is
  // neither valid nor void.
  const struct {
    const char* from;
    const char* to;
  } rmc_cases[] = {{"3854.5087", "38x4.5087"},   {"3854.5087", "9554.5087"},
                   {"07726.4523", "19026.4523"}, {",W,0.0", ",w,0.0"},
                   {"125106", "253519"},         {"241011", "321011"},
                   {",0.0,0.0,", ",0x.0,0.0,"},  {",A,", ",Q,"}};
  for (const auto& c : rmc_cases) {
    // A fresh copy for each case keeps the faults from adding up. The text to replace must occur
    // in the body, since replace throws when find returns npos.
    std::string body = rmc_body;
    body.replace(body.find(c.from), std::string(c.from).size(), c.to);
    SCOPED_TRACE(body);
    CRMCResponse rmc;
    // Parse still answers 1 because the checksum fits, so a caller must look at Status before
    // using the position.
    ASSERT_EQ(rmc.Parse(CNmeaSentence(tarvo_test::Checksummed(body))), 1);
    EXPECT_EQ(rmc.Status, NMEA_FALSE);
  }
  CRMCResponse garbled;
  // Hour 25, 61 minutes of latitude and a letter in the speed stand in one line, to show that each
  // bad field is cleared by itself.
  ASSERT_EQ(garbled.Parse(CNmeaSentence(tarvo_test::Checksummed(
                "$GPRMC,253519,A,3861.5087,N,07726.4523,W,0x.0,0.0,241011,10.5,W,S"))),
            1);
  EXPECT_EQ(garbled.FixTime.Hour, 0);
  EXPECT_EQ(garbled.Latitude.Hemisphere, NS_UNKNOWN);
  EXPECT_EQ(garbled.Latitude.Angle.Degrees, 0);
  EXPECT_EQ(garbled.Longitude.Hemisphere, WEST);  // the well-formed half still reads
  EXPECT_EQ(garbled.SpeedKnots, 0.0);

  const std::string gga_body = "$GPGGA,125106,3854.5087,N,07726.4523,W,8,10,2.0,268.8,M,-33.9,M,,";
  for (const char* altitude : {"2x68.8", "268.8.", "+-268.8"}) {
    std::string body = gga_body;
    body.replace(body.find("268.8"), 5, altitude);
    SCOPED_TRACE(body);
    CGGAResponse gga;
    ASSERT_EQ(gga.Parse(CNmeaSentence(tarvo_test::Checksummed(body))), 1);
    // The line claims quality 8, yet a garbled altitude alone brings it down to 0, while the
    // satellite count, which is well formed, is kept.
    EXPECT_EQ(gga.FixQuality, 0);
    EXPECT_EQ(gga.AltitudeMeters, 0.0);
    EXPECT_EQ(gga.SatellitesInUse, 10);
  }
}

TEST(LightRecords, RmcFillsAndRefusesWithoutChecksum) {
  CRMCResponse rmc;
  ASSERT_EQ(rmc.Parse(CNmeaSentence(kRmc)), 1);
  EXPECT_EQ(rmc.FixTime.Hour, 12);
  EXPECT_EQ(rmc.FixDate.Year, 1994);
  EXPECT_EQ(rmc.Status, NMEA_TRUE);
  ExpectAngle(rmc.Latitude.Angle, 48, 7, 2, 27);
  EXPECT_EQ(rmc.Longitude.Hemisphere, EAST);
  EXPECT_DOUBLE_EQ(rmc.SpeedKnots, 22.4);
  EXPECT_DOUBLE_EQ(rmc.TrackDegreesTrue, 84.4);

  const std::string text = kRmc;
  // The first text loses its "*6A" and the second ends in "*6B", a checksum one off from the right
  // one.
  for (const std::string& refused :
       {text.substr(0, text.size() - 3), text.substr(0, text.size() - 1) + "B"}) {
    CRMCResponse copy = rmc;
    EXPECT_EQ(copy.Parse(CNmeaSentence(refused + "\r\n")), 0) << refused;
    EXPECT_DOUBLE_EQ(copy.SpeedKnots, 22.4);
  }
  rmc.Empty();
  EXPECT_EQ(rmc.TrackDegreesTrue, 0.0);
  // An emptied record holds NMEA_UNKNOWN, which differs from the NMEA_FALSE of a line that was
  // read and found to hold no valid fix.
  EXPECT_EQ(rmc.Status, NMEA_UNKNOWN);
  EXPECT_EQ(rmc.Latitude.Angle.Degrees, 0);
}

// Each hemisphere letter reads as its own, in every pairing: "S" is south and "W" west, also
// beside the other hemisphere's first letter (a point near Santiago, one near Nuuk, one near
// Perth).
TEST(LightRecords, RmcKeepsEveryHemisphere) {
  struct Case {
    const char* position;
    NORTHSOUTH north_south;
    _eastwest east_west;
  } cases[] = {
      {"3302.4417,S,07137.8265,W", SOUTH, WEST},
      {"6410.5000,N,05144.5000,W", NORTH, WEST},
      {"3157.5000,S,11551.5000,E", SOUTH, EAST},
      {"4807.038,N,01131.000,E", NORTH, EAST},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    const CNmeaSentence sentence(tarvo_test::Checksummed(std::string("$GPRMC,154512.00,A,") +
                                                         c.position + ",0.5,54.7,151226,,,A"));
    CRMCResponse rmc;
    ASSERT_EQ(rmc.Parse(sentence), 1);
    EXPECT_EQ(rmc.Latitude.Hemisphere, c.north_south);
    EXPECT_EQ(rmc.Longitude.Hemisphere, c.east_west);
    // The sentence's own readers are asked as well as the record, so a wrong letter can be traced
    // to the level that misread it.
    EXPECT_EQ(sentence.Latitude(3, 4).Hemisphere, c.north_south);
    EXPECT_EQ(sentence.Longitude(5, 6).Hemisphere, c.east_west);
  }
  CRMCResponse rmc;
  ASSERT_EQ(rmc.Parse(CNmeaSentence(tarvo_test::Checksummed(
                "$GPRMC,154512.00,A,3302.4417,S,07137.8265,W,0.5,54.7,151226,,,A"))),
            1);
  // The last two digits before the point are minutes and the rest are degrees, so 07137.8265 is 71
  // degrees and 37 minutes despite its leading zero.
  EXPECT_EQ(rmc.Latitude.Angle.Degrees, 33);
  EXPECT_EQ(rmc.Latitude.Angle.Minutes, 2);
  EXPECT_EQ(rmc.Longitude.Angle.Degrees, 71);
  EXPECT_EQ(rmc.Longitude.Angle.Minutes, 37);
}

// Receivers since NMEA 2.3 add a mode letter: the checksum then stands one field later.
TEST(LightRecords, RmcWithModeLetterIsAccepted) {
  CRMCResponse rmc;
  EXPECT_EQ(rmc.Parse(CNmeaSentence(
                "$GPRMC,093000.00,A,6129.8421,N,02345.6124,E,0.02,341.7,151226,8.9,E,A*0C\r\n")),
            1);
  EXPECT_EQ(rmc.FixDate.Year, 2026);
}

TEST(LightRecords, GgaAcceptsMissingChecksumRefusesWrongOne) {
  CGGAResponse gga;
  ASSERT_EQ(gga.Parse(CNmeaSentence(kGga)), 1);
  EXPECT_EQ(gga.FixQuality, 1);
  EXPECT_EQ(gga.SatellitesInUse, 8);
  EXPECT_DOUBLE_EQ(gga.AltitudeMeters, 545.4);

  std::string text = kGga;
  CGGAResponse second;
  EXPECT_EQ(second.Parse(CNmeaSentence(text.substr(0, text.size() - 3))), 1);
  EXPECT_EQ(second.SatellitesInUse, 8);
  text.back() = '8';
  EXPECT_EQ(gga.Parse(CNmeaSentence(text)), 0);  // "*48" for "*47"
  // This line carries 09 satellites, so the count of 8 checked next proves that the refused line
  // stored nothing.
  EXPECT_EQ(gga.Parse(CNmeaSentence("$GPGGA,1,2,3,4,5,6,09,1,100.0*00")), 0);
  EXPECT_EQ(gga.SatellitesInUse, 8);

  // More fields than 16 bits count: the checksum is still found after the last of them.
  const auto with_many_fields = [](std::string line) {
    line.resize(line.size() - 3);  // without its "*hh"
    return tarvo_test::Checksummed(line + std::string(65536, ','));
  };
  // The 65536 extra commas move GGA's checksum from field 15 to field 65551, which cut to 16 bits
  // is 15 again, now an empty field. That would pass as a missing checksum, which GGA accepts, so
  // refusing the wrong one proves the full number is used.
  EXPECT_EQ(gga.Parse(CNmeaSentence(tarvo_test::WithWrongChecksum(with_many_fields(kGga)))), 0);
  CRMCResponse rmc;
  EXPECT_EQ(rmc.Parse(CNmeaSentence(tarvo_test::WithWrongChecksum(with_many_fields(kRmc)))), 0);
  EXPECT_EQ(gga.Parse(CNmeaSentence(with_many_fields(kGga))), 1);
  // For RMC this acceptance is the telling case: a number cut to 16 bits would find an empty field
  // 12, and RMC refuses a line without a checksum.
  EXPECT_EQ(rmc.Parse(CNmeaSentence(with_many_fields(kRmc))), 1);
}

}  // namespace
