/*
 * Checks the decoders for headings, turn rate, shaft speed, rudder angles and radar data. A table
 * drives the shared row test, which compares members and the rewritten line. The tests after it
 * take what needs closer control: the wording for headings and turns, how single letter codes are
 * read and written back, and what Empty() and assignment keep or replace in a decoder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nmea/support/sentence_rows.h"

using namespace tarvo_test;

std::vector<SentenceRow> HeadingRadarRows() {
  // Each row gives the sentence as received and as written back with talker "--" and three
  // decimals. The checksum is an XOR of the characters, so equal pairs cancel. In the RPM row "II"
  // becomes "--" and each number gains two zeros, which leaves 5F unchanged. In the HCC row "HC"
  // contributes 0B and "--" nothing, so 45 becomes 4E. The RSA row has the starboard rudder first,
  // in fields 1 and 2, and the port rudder after it.
  return {
      Row(&CNMEA0183::HCCDecoder, "$HCHCC,123.4*45", {{"CompassHeading", "123.4"}},
          "$--HCC,123.400*4E"),
      Row(&CNMEA0183::HDGDecoder, "$HCHDG,98.3,0.0,E,12.6,W*57",
          {{"DeviationDirection", "east"},
           {"MagneticDeviation", "0"},
           {"MagneticVariation", "12.6"},
           {"SensorHeading", "98.3"},
           {"VariationDirection", "west"}},
          "$--HDG,98.300,0.000,E,12.600,W*5C"),
      Row(&CNMEA0183::HDMDecoder, "$HCHDM,238.5,M*25", {{"MagneticHeading", "238.5"}},
          "$--HDM,238.500,M*2E"),
      Row(&CNMEA0183::HDTDecoder, "$HEHDT,274.07,T*19", {{"TrueHeading", "274.07"}},
          "$--HDT,274.070,T*24"),
      Row(&CNMEA0183::HSCDecoder, "$GPHSC,40.0,T,39.5,M*5D",
          {{"MagneticHeading", "39.5"}, {"TrueHeading", "40"}}, "$--HSC,40.000,T,39.500,M*4A"),
      Row(&CNMEA0183::ROTDecoder, "$HEROT,-12.5,A*30", {{"Status", "true"}, {"TurnRate", "-12.5"}},
          "$--ROT,-12.500,A*3D"),
      Row(&CNMEA0183::RPMDecoder, "$IIRPM,E,1,2418.2,10.5,A*5F",
          {{"PitchPercent", "10.5"},
           {"Revolutions", "2418.2"},
           {"Source", "E"},
           {"SourceNumber", "1"},
           {"Status", "true"}},
          "$--RPM,E,1,2418.200,10.500,A*5F"),
      Row(&CNMEA0183::RSADecoder, "$IIRSA,10.5,A,,V*4D",
          {{"PortAngle", "(absent)"},  // no port rudder: absent, not 0 degrees
           {"PortStatus", "false"},
           {"StarboardAngle", "10.5"},
           {"StarboardStatus", "true"}},
          "$--RSA,10.500,A,,V*4D"),
      Row(&CNMEA0183::RSDDecoder,
          "$RARSD,0.30,12.0,0.5,45.0,1.0,90.0,2.0,180.0,3.2,123.4,6.0,N,H*56",
          {{"CursorBearing", "123.4"},
           {"CursorRange", "3.2"},
           {"DisplayRotation", "H"},
           {"FirstOrigin.Bearing", "12"},
           {"FirstOrigin.MarkerBearing", "45"},
           {"FirstOrigin.MarkerRange", "0.5"},
           {"FirstOrigin.Range", "0.3"},
           {"RangeScale", "6"},
           {"RangeUnits", "N"},
           {"SecondOrigin.Bearing", "90"},
           {"SecondOrigin.MarkerBearing", "180"},
           {"SecondOrigin.MarkerRange", "2"},
           {"SecondOrigin.Range", "1"}},
          "$--RSD,0.300,12.000,0.500,45.000,1.000,90.000,2.000,180.000,3.200,123.400,6.000,N,H*75"),
      Row(&CNMEA0183::OSDDecoder, "$RAOSD,35.1,A,36.0,P,10.2,W,15.3,0.1,N*46",
          {{"CourseRef", "positioning system"},
           {"HeadingStatus", "true"},
           {"ShipCourse", "36"},
           {"ShipDrift", "0.1"},
           {"ShipHeading", "35.1"},
           {"ShipSet", "15.3"},
           {"ShipSpeed", "10.2"},
           {"SpeedRef", "water"},
           {"SpeedUnits", "N"}},
          "$--OSD,35.100,A,36.000,P,10.200,W,15.300,0.100,N*55"),
      Row(&CNMEA0183::TTMDecoder, "$RATTM,11,3.3,304.1,R,12.0,138.0,T,0.5,14.5,N,BUOY,Q,R*32",
          {{"ApproachDistance", "0.5"},
           {"ApproachTime", "14.5"},
           {"BearingUnits", "R"},
           {"CourseUnits", "T"},
           {"DistanceUnits", "N"},
           {"ReferenceTarget", "R"},
           {"TargetBearing", "304.1"},
           {"TargetCourse", "138"},
           {"TargetDistance", "3.3"},
           {"TargetName", "BUOY"},
           {"TargetNumber", "11"},
           {"TargetSpeed", "12"},
           {"TargetStatus", "Q"}},
          "$--TTM,11,3.300,304.100,R,12.000,138.000,T,0.500,14.500,N,BUOY,Q,R*21"),
  };
}

// Each row runs as a test of its own, so one that fails does not hide the others.
INSTANTIATE_TEST_SUITE_P(HeadingRadar, SentenceRowTest, ::testing::ValuesIn(HeadingRadarRows()),
                         RowName);

// The sign of a turn rate picks the side and is then dropped: -12.5 reads as 12.5 to Port, and 0
// counts as Starboard. Status A adds nothing, V adds that the data is not valid, and an empty
// status that it cannot be confirmed. Numbers are padded to a fixed width, hence the extra spaces
// before 5.00 and 3.0.
TEST(HeadingRadar, HeadingsAndTurnsAreDescribed) {
  struct Case {
    const char* body;
    const char* text;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"$HEHDT,5,T*34", "Your true heading is   5.00 degrees."},
           {"$HEHDT,274.07,T*19", "Your true heading is 274.07 degrees."},
           {"$HCHCC,5*5A", "The compass heading is   5.00 degrees."},
           {"$HCHDM,238.5,M*25", "The Magnetic heading is 238.50 degrees."},
           {"$HEROT,-12.5,A*30",
            "The bow is turning to Port at a rate of 12.5 degrees per minute."},
           {"$HEROT,3,V*21",
            "The bow is turning to Starboard at a rate of  3.0 degrees per minute. However, this "
            "data is not valid."},
           {"$HEROT,3,*77",
            "The bow is turning to Starboard at a rate of  3.0 degrees per minute. However, this "
            "data cannot be confirmed."},
           {"$HEROT,0,A*35",
            "The bow is turning to Starboard at a rate of  0.0 degrees per minute."},
       }) {
    EXPECT_EQ(Described(c.body), c.text) << c.body;
  }
}

TEST(HeadingRadar, SteeringCommandCarriesTrueHeadingFirst) {
  HSC hsc;
  ASSERT_EQ(hsc.Parse(SentenceOf("$GPHSC,40.0,T,39.5,M*5D\r\n")), 1);
  EXPECT_EQ(hsc.TrueHeading, 40.0);
  EXPECT_EQ(hsc.MagneticHeading, 39.5);

  HDG hdg;
  // The variation has a value but no direction letter. The direction becomes unknown while 12.6 is
  // kept, and writing restores the empty field instead of choosing a side.
  ASSERT_EQ(hdg.Parse(SentenceOf("$HCHDG,98.3,1.5,E,12.6,*04\r\n")), 1);
  EXPECT_EQ(hdg.DeviationDirection, EAST);
  EXPECT_EQ(hdg.VariationDirection, EW_UNKNOWN);
  CSENTENCE written;
  hdg.Write(written);
  EXPECT_EQ(written.Text, "$--HDG,98.300,1.500,E,12.600,*0F\r\n");
}

TEST(HeadingRadar, RadarCodesMapToTheirLetters) {
  // The tested text goes into field 13, after eleven numbers and the unit N. Each entry gives that
  // text, the code expected and the letter written back. "North" is taken as N, but a lower case
  // "n" is unknown, which is code 0 and an empty field.
  ExpectCodes<RSD>("$RARSD,1,2,3,4,5,6,7,8,9,10,11,N,", "", 13,
                   [](const RSD& rsd) { return rsd.DisplayRotation; },
                   {{"C", 1, "C"},
                    {"H", 2, "H"},
                    {"N", 3, "N"},
                    {"North", 3, "N"},
                    {"n", 0, ""},
                    {"X", 0, ""},
                    {"", 0, ""}});
  // The text goes into field 12, and the suffix fills field 13 after it. Unlike "North" above, the
  // doubled "TT" is not accepted as its first letter.
  ExpectCodes<TTM>(
      "$RATTM,11,,,,,,,,,,,", ",R", 12, [](const TTM& ttm) { return ttm.TargetStatus; },
      {{"L", 1, "L"}, {"Q", 2, "Q"}, {"T", 3, "T"}, {"t", 0, ""}, {"TT", 0, ""}, {"", 0, ""}});
  RSD rsd;
  ASSERT_EQ(rsd.Parse(SentenceOf("$RARSD,1,2,3,4,5,6,7,8,9,10,11,N,C*47\r\n")), 1);
  // Each number in the line equals its field number, so 8.0 proves that this member is read from
  // field 8.
  EXPECT_EQ(rsd.SecondOrigin.MarkerBearing, 8.0);
}

TEST(HeadingRadar, OwnShipReferencesAreWrittenAsTheirLetters) {
  // The same letter goes into the course and the speed reference, fields 4 and 6, and both must
  // come back unchanged, the empty one included. A new decoder for each letter keeps an earlier
  // result from passing as the current one.
  for (const char* letter : {"B", "M", "W", "R", "P", ""}) {
    OSD osd;
    ASSERT_EQ(osd.Parse(SentenceOf(
                  Checksummed(std::string("$RAOSD,1,A,2,") + letter + ",3," + letter + ",4,5,N"))),
              1);
    CSENTENCE written;
    osd.Write(written);
    EXPECT_EQ(written.Field(4), letter);
    EXPECT_EQ(written.Field(6), letter);
  }
  OSD osd;
  // An unknown letter in one reference neither refuses the sentence nor disturbs the other
  // reference.
  ASSERT_EQ(osd.Parse(SentenceOf("$RAOSD,1,A,2,W,3,x,4,5,N*76\r\n")), 1);
  EXPECT_EQ(osd.CourseRef, REFERENCE_W);
  EXPECT_EQ(osd.SpeedRef, REFERENCE_UNKNOWN);
}

TEST(HeadingRadar, TrackedTargetKeepsItsReferenceTarget) {
  TTM ttm;
  ASSERT_EQ(ttm.Parse(SentenceOf("$RATTM,11,3.3,304.1,T,12.0,138.0,T,0.5,12.0,N,BUOY,T,R*32\r\n")),
            1);
  // Empty() resets the number and the name but leaves the reference target, so "R" from the
  // sentence above must still be there.
  ttm.Empty();
  EXPECT_EQ(ttm.TargetNumber, 0);
  EXPECT_EQ(ttm.TargetName, "");
  EXPECT_EQ(ttm.ReferenceTarget, "R");

  TTM source;
  ASSERT_EQ(source.Parse(SentenceOf("$RATTM,12,1,2,T,3,4,T,5,6,N,SHIP,L,OTHER*32\r\n")), 1);
  // Assignment takes over the target data, with status L as code 1, but not the reference target:
  // the source holds "OTHER" and ttm keeps its own "R".
  ttm = source;
  EXPECT_EQ(ttm.TargetNumber, 12);
  EXPECT_EQ(ttm.TargetName, "SHIP");
  EXPECT_EQ(ttm.TargetStatus, 1);
  EXPECT_EQ(ttm.ReferenceTarget, "R");

  // A sentence still replaces it.
  ASSERT_EQ(ttm.Parse(SentenceOf("$RATTM,12,1,2,T,3,4,T,5,6,N,SHIP,L,*76\r\n")), 1);
  // Parsing does set this member, even from an empty field, so the kept "R" is gone.
  EXPECT_EQ(ttm.ReferenceTarget, "");
}

TEST(HeadingRadar, RadarOriginsAreCopiedWithTheirDecoder) {
  RSD source;
  ASSERT_EQ(source.Parse(SentenceOf("$RARSD,1,2,3,4,5,6,7,8,9,10,11,N,C*47\r\n")), 1);
  RSD copy;
  copy = source;
  // Comparing the whole member maps covers both nested origins, not just the fields checked by
  // name.
  EXPECT_EQ(Members(copy), Members(source));
  EXPECT_EQ(copy.FirstOrigin.Bearing, 2.0);
  // Emptying must reach into the nested origins as well, and it returns the rotation to 0, the
  // code for no known letter.
  copy.Empty();
  EXPECT_EQ(copy.FirstOrigin.Bearing, 0.0);
  EXPECT_EQ(copy.DisplayRotation, 0);
}
