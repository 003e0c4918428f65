#include <gtest/gtest.h>

#include <string>

#include "nmea/support/catalogue_rows.h"

using namespace catalogue_test;

TEST(HeadingRadar, EveryDecoderReadsAndWritesItsSentence) {
  ExpectCatalogue({
      Row(&CNMEA0183::HCCDecoder, "$HCHCC,123.4", "$--HCC,123.400"),
      Row(&CNMEA0183::HDGDecoder, "$HCHDG,98.3,0.0,E,12.6,W", "$--HDG,98.300,0.000,E,12.600,W"),
      Row(&CNMEA0183::HDMDecoder, "$HCHDM,238.5,M", "$--HDM,238.500,M"),
      Row(&CNMEA0183::HDTDecoder, "$HEHDT,274.07,T", "$--HDT,274.070,T"),
      Row(&CNMEA0183::HSCDecoder, "$GPHSC,40.0,T,39.5,M", "$--HSC,40.000,T,39.500,M"),
      Row(&CNMEA0183::ROTDecoder, "$HEROT,-12.5,A", "$--ROT,-12.500,A"),
      Row(&CNMEA0183::RPMDecoder, "$IIRPM,E,1,2418.2,10.5,A", "$--RPM,E,1,2418.200,10.500,A"),
      Row(&CNMEA0183::RSADecoder, "$IIRSA,10.5,A,,V", "$--RSA,10.500,A,0.000,V"),
      Row(&CNMEA0183::RSDDecoder, "$RARSD,0.00,0.00,0.5,45.0,1.0,90.0,2.0,180.0,3.2,123.4,6.0,N,H",
          "$--RSD,0.000,0.000,0.500,45.000,1.000,90.000,2.000,180.000,3.200,123.400,6.000,N,H"),
      Row(&CNMEA0183::OSDDecoder, "$RAOSD,35.1,A,36.0,P,10.2,W,15.3,0.1,N",
          "$--OSD,35.100,A,36.000,P,10.200,W,15.300,0.100,N"),
      Row(&CNMEA0183::TTMDecoder, "$RATTM,11,3.3,304.1,T,12.0,138.0,T,0.5,12.0,N,BUOY,Q,R",
          "$--TTM,11,3.300,304.100,T,12.000,138.000,T,0.500,12.000,N,BUOY,Q,R"),
  });
}

TEST(HeadingRadar, HeadingsAndTurnsAreDescribed) {
  struct Case {
    const char* body;
    const char* text;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"$HEHDT,5,T", "Your true heading is   5.00 degrees."},
           {"$HEHDT,274.07,T", "Your true heading is 274.07 degrees."},
           {"$HCHCC,5", "The compass heading is   5.00 degrees."},
           {"$HCHDM,238.5,M", "The Magnetic heading is 238.50 degrees."},
           {"$HEROT,-12.5,A", "The bow is turning to Port at a rate of 12.5 degrees per minute."},
           {"$HEROT,3,V",
            "The bow is turning to Starboard at a rate of  3.0 degrees per minute. However, this "
            "data is not valid."},
           {"$HEROT,3,",
            "The bow is turning to Starboard at a rate of  3.0 degrees per minute. However, this "
            "data cannot be confirmed."},
           {"$HEROT,0,A", "The bow is turning to Starboard at a rate of  0.0 degrees per minute."},
       }) {
    EXPECT_EQ(Described(c.body), c.text) << c.body;
  }
}

TEST(HeadingRadar, SteeringCommandCarriesTrueHeadingFirst) {
  HSC hsc;
  ASSERT_EQ(hsc.Parse(Received("$GPHSC,40.0,T,39.5,M")), 1);
  EXPECT_EQ(hsc.TrueHeading, 40.0);
  EXPECT_EQ(hsc.MagneticHeading, 39.5);

  HDG hdg;
  ASSERT_EQ(hdg.Parse(Received("$HCHDG,98.3,1.5,E,12.6,")), 1);
  EXPECT_EQ(hdg.DeviationDirection, EAST);
  EXPECT_EQ(hdg.VariationDirection, EW_UNKNOWN);
  CSENTENCE written;
  hdg.Write(written);
  EXPECT_EQ(written.Text, Checksummed("$--HDG,98.300,1.500,E,12.600,"));
}

TEST(HeadingRadar, RadarCodesMapToTheirLetters) {
  ExpectCodes<RSD>("$RARSD,1,2,3,4,5,6,7,8,9,10,11,N,", "", 13,
                   [](const RSD& rsd) { return rsd.DisplayRotation; },
                   {{"C", 1, "C"},
                    {"H", 2, "H"},
                    {"N", 3, "N"},
                    {"North", 3, "N"},
                    {"n", 0, ""},
                    {"X", 0, ""},
                    {"", 0, ""}});
  ExpectCodes<TTM>(
      "$RATTM,11,,,,,,,,,,,", ",R", 12, [](const TTM& ttm) { return ttm.TargetStatus; },
      {{"L", 1, "L"}, {"Q", 2, "Q"}, {"T", 3, "T"}, {"t", 0, ""}, {"TT", 0, ""}, {"", 0, ""}});
  RSD rsd;
  ASSERT_EQ(rsd.Parse(Received("$RARSD,1,2,3,4,5,6,7,8,9,10,11,N,C")), 1);
  EXPECT_EQ(rsd.SecondOrigin.MarkerBearing, 8.0);
}

TEST(HeadingRadar, OwnShipReferencesAreWrittenAsTheirLetters) {
  for (const char* letter : {"B", "M", "W", "R", "P", ""}) {
    OSD osd;
    ASSERT_EQ(
        osd.Parse(Received(std::string("$RAOSD,1,A,2,") + letter + ",3," + letter + ",4,5,N")), 1);
    CSENTENCE written;
    osd.Write(written);
    EXPECT_EQ(written.Field(4), letter);
    EXPECT_EQ(written.Field(6), letter);
  }
  OSD osd;
  ASSERT_EQ(osd.Parse(Received("$RAOSD,1,A,2,W,3,x,4,5,N")), 1);
  EXPECT_EQ(osd.CourseRef, REFERENCE_W);
  EXPECT_EQ(osd.SpeedRef, REFERENCE_UNKNOWN);
}

TEST(HeadingRadar, TrackedTargetKeepsItsReferenceTarget) {
  TTM ttm;
  ASSERT_EQ(ttm.Parse(Received("$RATTM,11,3.3,304.1,T,12.0,138.0,T,0.5,12.0,N,BUOY,T,R")), 1);
  ttm.Empty();
  EXPECT_EQ(ttm.TargetNumber, 0);
  EXPECT_EQ(ttm.TargetName, "");
  EXPECT_EQ(ttm.ReferenceTarget, "R");

  TTM source;
  ASSERT_EQ(source.Parse(Received("$RATTM,12,1,2,T,3,4,T,5,6,N,SHIP,L,OTHER")), 1);
  ttm = source;
  EXPECT_EQ(ttm.TargetNumber, 12);
  EXPECT_EQ(ttm.TargetName, "SHIP");
  EXPECT_EQ(ttm.TargetStatus, 1);
  EXPECT_EQ(ttm.ReferenceTarget, "R");

  // A sentence still replaces it.
  ASSERT_EQ(ttm.Parse(Received("$RATTM,12,1,2,T,3,4,T,5,6,N,SHIP,L,")), 1);
  EXPECT_EQ(ttm.ReferenceTarget, "");
}

TEST(HeadingRadar, RadarOriginsAreCopiedWithTheirDecoder) {
  RSD source;
  ASSERT_EQ(source.Parse(Received("$RARSD,1,2,3,4,5,6,7,8,9,10,11,N,C")), 1);
  RSD copy;
  copy = source;
  EXPECT_EQ(Members(copy), Members(source));
  EXPECT_EQ(copy.FirstOrigin.Bearing, 2.0);
  copy.Empty();
  EXPECT_EQ(copy.FirstOrigin.Bearing, 0.0);
  EXPECT_EQ(copy.DisplayRotation, 0);
}
