/*
 * Checks the decoders for fix quality, satellite faults, range residuals and datum against sample
 * lines. A table drives the shared row test: each row names a decoder inside CNMEA0183, a line,
 * the members expected from it and, for some, the line expected when it is written back. The
 * separate tests cover what a table of members cannot show: the mode looked up by system id,
 * hexadecimal ids, reuse of one decoder for a second sentence, and the plain English text.
 */
#include <gtest/gtest.h>

#include "nmea/support/sentence_rows.h"
#include "tarvo/tarvo.h"

namespace tarvo_test {
namespace {

// GNS, GST, GBS, GRS and DTM lines from u-blox, NovAtel and Trimble manuals and from the test
// logs of pynmea2 and gpsd.
std::vector<SentenceRow> GnssQualityRows() {
  // A row need not list every member; the shorter ones name just those that matter for their case.
  // "(absent)" stands for an empty or missing field and differs from "0", which is a value. Where
  // a last argument is given, it is the whole rewritten line: the talker becomes "--", 07 becomes
  // 7, 1.18 becomes 1.180, and absent members stay empty fields. The GRS residuals always take
  // twelve fields, 3 to 14, so with eight satellites the indexes 8 to 11 are absent and the system
  // and signal ids still stand in fields 15 and 16.
  return {
      // u-blox, NMEA 4.10: GPS autonomous, the other three systems without a fix, and the
      // navigational status.
      Row(&CNMEA0183::GNSDecoder,
          "$GNGNS,103600.01,5114.51176,N,00012.29380,W,ANNN,07,1.18,111.5,45.6,,,V*00",
          {{"UtcText", "103600.01"},
           {"FixTime", "10:36:00"},
           {"Position", "5114.51176,N,12.29380,W"},
           {"ModeIndicators", "ANNN"},
           {"SatellitesInUse", "7"},
           {"HorizontalDilution", "1.18"},
           {"AltitudeMeters", "111.5"},
           {"GeoidSeparationMeters", "45.6"},
           {"DifferentialAgeSeconds", "(absent)"},
           {"DifferentialStationId", "(absent)"},
           {"NavigationalStatus", "V"}},
          "$--GNS,103600.01,5114.51176000,N,00012.29380000,W,ANNN,7,1.180,111.500,45.600,,,V*09"),
      // RTK fixed on GPS and GLONASS, before NMEA 4.10.
      Row(&CNMEA0183::GNSDecoder,
          "$GNGNS,014035.00,4332.69262,S,17235.48549,E,RR,13,0.9,25.63,11.24,,*70",
          {{"Position", "4332.69262,S,17235.48549,E"},
           {"ModeIndicators", "RR"},
           {"SatellitesInUse", "13"},
           {"AltitudeMeters", "25.63"},
           {"GeoidSeparationMeters", "11.24"},
           {"NavigationalStatus", "(absent)"}}),
      // No altitude yet.
      Row(&CNMEA0183::GNSDecoder, "$GPGNS,112257.00,3844.24011,N,00908.43828,W,AN,03,10.5,,,,*57",
          {{"ModeIndicators", "AN"},
           {"SatellitesInUse", "3"},
           {"HorizontalDilution", "10.5"},
           {"AltitudeMeters", "(absent)"},
           {"GeoidSeparationMeters", "(absent)"}}),
      // NovAtel.
      Row(&CNMEA0183::GSTDecoder, "$GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031*6A",
          {{"UtcText", "172814.0"},
           {"FixTime", "17:28:14"},
           {"RangeRms", "0.006"},
           {"SemiMajorErrorMeters", "0.023"},
           {"SemiMinorErrorMeters", "0.02"},
           {"SemiMajorOrientationDegrees", "273.6"},
           {"LatitudeErrorMeters", "0.023"},
           {"LongitudeErrorMeters", "0.02"},
           {"AltitudeErrorMeters", "0.031"}},
          "$--GST,172814.0,0.006,0.023,0.020,273.600,0.023,0.020,0.031*7D"),
      Row(&CNMEA0183::GSTDecoder, "$GPGST,024603.00,3.2,6.6,4.7,47.3,5.8,5.6,22.0*58",
          {{"RangeRms", "3.2"},
           {"SemiMajorOrientationDegrees", "47.3"},
           {"AltitudeErrorMeters", "22"}}),
      // Trimble, without an error ellipse: zeros, which are values, not absent fields.
      Row(&CNMEA0183::GSTDecoder, "$GPGST,141451.00,1.18,0.00,0.00,0.0000,0.00,0.00,0.00*6B",
          {{"RangeRms", "1.18"}, {"SemiMajorErrorMeters", "0"}, {"AltitudeErrorMeters", "0"}}),
      Row(&CNMEA0183::GBSDecoder, "$GPGBS,015509.00,-0.031,-0.186,0.219,19,0.000,-0.354,6.972*4D",
          {{"UtcText", "015509.00"},
           {"LatitudeErrorMeters", "-0.031"},
           {"LongitudeErrorMeters", "-0.186"},
           {"AltitudeErrorMeters", "0.219"},
           {"FailedSatellite", "19"},
           {"MissedDetectionProbability", "0"},
           {"BiasMeters", "-0.354"},
           {"BiasStandardDeviationMeters", "6.972"},
           {"SystemId", "(absent)"},
           {"SignalId", "(absent)"}},
          "$--GBS,015509.00,-0.031,-0.186,0.219,19,0.000,-0.354,6.972,,*5A"),
      // u-blox, NMEA 4.10 fields present but empty: no satellite at fault.
      Row(&CNMEA0183::GBSDecoder, "$GNGBS,170556.00,3.0,2.9,8.3,,,,,,*5C",
          {{"LatitudeErrorMeters", "3"},
           {"LongitudeErrorMeters", "2.9"},
           {"AltitudeErrorMeters", "8.3"},
           {"FailedSatellite", "(absent)"},
           {"BiasMeters", "(absent)"},
           {"SystemId", "(absent)"}},
          "$--GBS,170556.00,3.000,2.900,8.300,,,,,,*55"),
      Row(&CNMEA0183::GBSDecoder, "$GPGBS,235503.00,1.6,1.4,3.2,,,,,,*40",
          {{"AltitudeErrorMeters", "3.2"}, {"FailedSatellite", "(absent)"}}),
      // u-blox, NMEA 4.10: GPS (1), L1 C/A (1).
      Row(&CNMEA0183::GRSDecoder,
          "$GNGRS,104148.00,1,2.6,2.2,-1.6,-1.1,-1.7,-1.5,5.8,1.7,,,,,1,1*52",
          {{"UtcText", "104148.00"},
           {"Mode", "1"},
           {"ResidualsMeters[0]", "2.6"},
           {"ResidualsMeters[2]", "-1.6"},
           {"ResidualsMeters[7]", "1.7"},
           {"ResidualsMeters[8]", "(absent)"},
           {"ResidualsMeters[11]", "(absent)"},
           {"SystemId", "1"},
           {"SignalId", "1"}},
          "$--GRS,104148.00,1,2.600,2.200,-1.600,-1.100,-1.700,-1.500,5.800,1.700,,,,,1,1*5B"),
      Row(&CNMEA0183::GRSDecoder, "$GPGRS,024603.00,1,-1.8,-2.7,0.3,,,,,,,,,*6C",
          {{"Mode", "1"},
           {"ResidualsMeters[0]", "-1.8"},
           {"ResidualsMeters[2]", "0.3"},
           {"ResidualsMeters[3]", "(absent)"},
           {"SystemId", "(absent)"}}),
      // u-blox: WGS 84 itself, and a user datum with its offsets.
      Row(&CNMEA0183::DTMDecoder, "$GPDTM,W84,,0.0,N,0.0,E,0.0,W84*6F",
          {{"LocalDatum", "W84"},
           {"Subdivision", "(absent)"},
           {"LatitudeOffsetMinutes", "0"},
           {"LatitudeOffsetHemisphere", "north"},
           {"LongitudeOffsetMinutes", "0"},
           {"LongitudeOffsetHemisphere", "east"},
           {"AltitudeOffsetMeters", "0"},
           {"ReferenceDatum", "W84"}},
          "$--DTM,W84,,0.000,N,0.000,E,0.000,W84*78"),
      Row(&CNMEA0183::DTMDecoder, "$GPDTM,999,CH95,0.08,N,0.07,E,-47.7,W84*1C",
          {{"LocalDatum", "999"},
           {"Subdivision", "CH95"},
           {"LatitudeOffsetMinutes", "0.08"},
           {"LongitudeOffsetMinutes", "0.07"},
           {"AltitudeOffsetMeters", "-47.7"},
           {"ReferenceDatum", "W84"}}),
      Row(&CNMEA0183::DTMDecoder, "$GPDTM,W84,,00.0000,N,00.0000,E,,W84*41",
          {{"AltitudeOffsetMeters", "(absent)"}, {"ReferenceDatum", "W84"}}),
  };
}

// GoogleTest needs a distinct name for each row, and several rows share a decoder, so RowName must
// tell them apart. ValuesIn copies the rows, so the returned vector need not outlive this
// statement.
INSTANTIATE_TEST_SUITE_P(GnssQuality, SentenceRowTest, ::testing::ValuesIn(GnssQualityRows()),
                         RowName);

// The mode field has one letter for each system, and the id counts from 1: in "ANNN", id 1 gives
// the first letter, A, and id 4 the last, N.
TEST(Gns, ModeOfEachSystemInTheOrderOfTheirIds) {
  GNS gns;
  ASSERT_EQ(gns.Parse(SentenceOf(
                "$GNGNS,103600.01,5114.51176,N,00012.29380,W,ANNN,07,1.18,111.5,45.6,,,V*00\r\n")),
            1);
  // The talker is read from the sentence, yet a line written from this decoder further down still
  // starts with "$--".
  EXPECT_EQ(gns.Talker, "GN");
  const struct {
    int system_id;
    // Ids 5 and 6 lie past the end of a four letter field, while 0, -1 and 99 are outside the
    // range altogether. Each must give 0 instead of reading beyond the text.
    char mode;
  } modes[] = {{0, 0}, {1, 'A'}, {2, 'N'}, {4, 'N'}, {5, 0}, {6, 0}, {-1, 0}, {99, 0}};
  for (const auto& m : modes) EXPECT_EQ(gns.ModeOfSystem(m.system_id), m.mode) << m.system_id;
  // Comparing from the first semicolon leaves out the time and the position, which come before it.
  EXPECT_EQ(gns.PlainEnglish().substr(gns.PlainEnglish().find(';')),
            "; GPS autonomous, GLONASS no fix, Galileo no fix, BeiDou no fix; 7 satellites are in "
            "use; altitude 111.5 meters above mean sea level.");

  // Without a fix the position is absent, and written back as four empty fields.
  ASSERT_EQ(gns.Parse(SentenceOf("$GNGNS,235959.00,,,,,NNNNNN,00,99.99,,,,,V*28\r\n")), 1);
  // The same decoder has just read a full fix, so this also shows that a new sentence clears the
  // old position. The altitude of 111.5 must be gone in the same way.
  EXPECT_FALSE(gns.Position);
  // "00" is a value, so the count is a present 0 and is written back as 0, unlike the empty
  // altitude.
  EXPECT_EQ(gns.SatellitesInUse, 0);
  // With six letters in the field, id 6 now has a mode, where the four letters above gave 0.
  EXPECT_EQ(gns.ModeOfSystem(6), 'N');
  EXPECT_FALSE(gns.AltitudeMeters);
  EXPECT_EQ(WrittenBy(gns), "$--GNS,235959.00,,,,,NNNNNN,0,99.990,,,,,V*21\r\n");
  EXPECT_NE(gns.PlainEnglish().find("no position was given; GPS no fix,"), std::string::npos)
      << gns.PlainEnglish();
}

// The ids are read and written as hexadecimal digits: B reads as 11 and must come back as B, not
// as 11.
TEST(Gbs, SystemAndSignalIdsAreHexadecimal) {
  const struct {
    const char* line;
    int system_id;
    int signal_id;
    const char* written_ids;
  } rows[] = {
      {"$GNGBS,170556.00,3.0,2.9,8.3,12,0.01,1.5,0.4,3,7*44\r\n", 3, 7, "3,7"},
      {"$GNGBS,170556.00,3.0,2.9,8.3,12,0.01,1.5,0.4,4,B*36\r\n", 4, 11, "4,B"},
  };
  for (const auto& row : rows) {
    GBS gbs;
    ASSERT_EQ(gbs.Parse(SentenceOf(row.line)), 1) << row.line;
    EXPECT_EQ(gbs.SystemId, row.system_id);
    EXPECT_EQ(gbs.SignalId, row.signal_id);
    const std::string written = WrittenBy(gbs);
    // Takes the three characters before the "*", such as "4,B". This works because both ids are a
    // single digit here.
    EXPECT_EQ(written.substr(written.rfind('*') - 3, 3), row.written_ids) << written;
  }
  // The first 20 characters, ahead of the finding itself, are not compared. System id 3 is turned
  // into the name Galileo.
  EXPECT_EQ(Described("$GNGBS,170556.00,3.0,2.9,8.3,12,0.01,1.5,0.4,3,7*44").substr(20),
            "satellite 12 of Galileo was the most likely to have failed, with an estimated bias "
            "of 1.500 meters.");
  // An empty satellite field means that none failed; it must not be described as satellite 0.
  EXPECT_EQ(Described("$GNGBS,170556.00,3.0,2.9,8.3,,,,,,*5C").substr(20),
            "no satellite was found at fault.");
}

TEST(GnssQualityPlainEnglish, ErrorsResidualsAndDatum) {
  EXPECT_EQ(Described("$GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031*6A").substr(20),
            "the estimated error was 0.023 meters in latitude, 0.020 meters in longitude, 0.031 "
            "meters in altitude. The error ellipse is 0.023 by 0.020 meters, its long axis at "
            "273.6 degrees true.");
  // Only the eight residuals present are listed, not the four empty ones. GPS comes from system id
  // 1, although the talker is GN.
  EXPECT_EQ(
      Described("$GNGRS,104148.00,1,2.6,2.2,-1.6,-1.1,-1.7,-1.5,5.8,1.7,,,,,1,1*52").substr(20),
      "the range residuals of GPS were 2.6, 2.2, -1.6, -1.1, -1.7, -1.5, 5.8, 1.7 meters, "
      "computed again after the position.");
  // Datum 999 is described as user defined, with its subdivision in brackets. The hemisphere
  // letters become words, while the altitude offset keeps its sign.
  EXPECT_EQ(Described("$GPDTM,999,CH95,0.08,N,0.07,E,-47.7,W84*1C"),
            "Positions are given in a user defined datum (CH95), offset from WGS 84 by 0.0800 "
            "minutes north, 0.0700 minutes east and -47.7 meters in altitude.");
  // When the local datum is W84 itself, with zero offsets, the offsets are left out of the text.
  EXPECT_EQ(Described("$GPDTM,W84,,0.0,N,0.0,E,0.0,W84*6F"), "Positions are given in WGS 84.");
}

}  // namespace
}  // namespace tarvo_test
