#include <gtest/gtest.h>

#include "nmea/support/catalogue_rows.h"

using namespace catalogue_test;

TEST(RadioNavigation, EveryDecoderReadsAndWritesItsSentence) {
  ExpectCatalogue({
      Row(&CNMEA0183::DCNDecoder, "$GPDCN,6,B,1234.5,A,G,2345.6,A,P,3456.7,V,A,A,V,0.25,N,1",
          "$--DCN,6,B,1234.500,A,G,2345.600,A,P,3456.700,V,A,A,V,0.250,N,1"),
      Row(&CNMEA0183::GLCDecoder, "$GPGLC,9960,0.0,A,13000.1,B,27000.2,C,42000.3,S,0.0,a,0.0,",
          "$--GLC,9960,0.000,A,13000.100,B,27000.200,C,42000.300,S,0.000,,0.000,"),
      Row(&CNMEA0183::LCDDecoder, "$GPLCD,9960,120,5,90,3,85,4,,,,,,",
          "$--LCD,9960,120,5,90,3,85,4,0,0,0,0,0,0"),
      Row(&CNMEA0183::RMADecoder, "$GPRMA,A,4807.038,N,01131.000,E,13000.1,27000.2,5.5,54.7,20.3,E",
          "$--RMA,A,4807.03800000,N,01131.00000000,E,13000.100,27000.200,5.500,54.700,20.300,E",
          Guard::kStrict),
      Row(&CNMEA0183::GTDDecoder, "$GPGTD,13000.1,27000.25,42000.30,,",
          "$--GTD,13000.1,27000.25,42000.30,,"),
      Row(&CNMEA0183::OLNDecoder, "$GPOLN,AB,123,456,BC,234,567,CD,345,678",
          "$--OLN,AB,123,456,BC,234,567,CD,345,678"),
      // The satellite number is read in decimal but written in hexadecimal, so the written
      // sentence does not read back the same.
      Row(&CNMEA0183::GXADecoder, "$GPGXA,123519,4807.038,N,01131.000,E,WPT1,12",
          "$--GXA,123519,4807.03800000,N,01131.00000000,E,WPT1,000C", Guard::kNormal,
          /*round_trip=*/false),
      Row(&CNMEA0183::TRFDecoder, "$GPTRF,123519,151226,4807.038,S,01131.000,W,35.5,3,12,0.5,7,A",
          "$--TRF,123519,151226,4807.03800000,S,01131.00000000,W,35.500,3.000,12.000,0.500,"
          "7.000,A"),
      Row(&CNMEA0183::TEPDecoder, "$GPTEP,5.5,D", "$--TEP,5.500,D"),
      Row(&CNMEA0183::IMADecoder, "$GPIMA,ARGO,OH1234,4807.038,N,01131.000,E,90.0,T,85.5,M,12.5,N",
          "$--IMA,ARGO,OH1234,4807.03800000,N,01131.00000000,E,90.000,T,85.500,M,12.500,N"),
  });
}

TEST(RadioNavigation, LoranStatusLettersAndDeccaFixBasisMapBothWays) {
  ExpectCodes<GLC>("$--GLC,9960,1.5,", ",,,,,,,,,,", 3,
                   [](const GLC& glc) { return glc.Master.SignalStatus; },
                   {{"A", 1, "A"},
                    {"B", 2, "B"},
                    {"C", 3, "C"},
                    {"S", 4, "S"},
                    {"a", 0, ""},
                    {"", 0, ""},
                    {"AB", 0, ""},
                    {"X", 0, ""}});
  // The unit field before the fix basis is always written "N".
  ExpectCodes<DCN>(
      "$--DCN,6,,,,,,,,,,,,,,X,", "", 16, [](const DCN& dcn) { return dcn.FixBasis; },
      {{"1", 1, "1"}, {"3", 3, "3"}, {"4", 0, ""}, {"0", 0, ""}, {"-1", 0, ""}, {"", 0, ""}});
  DCN dcn;
  CSENTENCE written;
  dcn.Write(written);
  EXPECT_EQ(written.Field(15), "N");
}

TEST(RadioNavigation, TransitNumbersKeepTheirOddFormats) {
  GXA gxa;
  ASSERT_EQ(gxa.Parse(Received("$--GXA,123519,,,,,WPT1,12")), 1);
  EXPECT_EQ(gxa.SatelliteNumber, 12);
  CSENTENCE written;
  gxa.Write(written);
  EXPECT_EQ(written.Field(7), "000C");
  // Read back, "000C" is a decimal 0 that stops at the letter.
  ASSERT_EQ(gxa.Parse(written), 1);
  EXPECT_EQ(gxa.SatelliteNumber, 0);
  // A number wider than 16 bits keeps its low 16 bits.
  ASSERT_EQ(gxa.Parse(Received("$--GXA,123519,,,,,WPT1,70000")), 1);
  EXPECT_EQ(gxa.SatelliteNumber, 70000 & 0xFFFF);

  TRF trf;
  ASSERT_EQ(trf.Parse(Received("$--TRF,123519,151226,,,,,,,,,7.9,A")), 1);
  EXPECT_EQ(trf.SatelliteId, 7.0);
  trf.Write(written);
  EXPECT_EQ(written.Field(11), "7.000");
}

TEST(RadioNavigation, TimeDifferencesStayAsSent) {
  GTD gtd;
  ASSERT_EQ(gtd.Parse(Received("$--GTD,1234.5,1234.50,,,")), 1);
  EXPECT_EQ(gtd.TimeDifferences[0], "1234.5");
  EXPECT_EQ(gtd.TimeDifferences[1], "1234.50");
  EXPECT_EQ(WrittenBy(gtd), Checksummed("$--GTD,1234.5,1234.50,,,"));
}

TEST(RadioNavigation, TransitElevationIsDescribed) {
  struct Case {
    const char* field;
    const char* text;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"5.5", "TRANSIT satellite predicted elevation is   5.50 degrees."},
           {"45.126", "TRANSIT satellite predicted elevation is  45.13 degrees."},
           {"", "TRANSIT satellite predicted elevation is   0.00 degrees."}}) {
    CNMEA0183 nmea;
    nmea << Checksummed(std::string("$GPTEP,") + c.field + ",D").c_str();
    ASSERT_EQ(nmea.Parse(), 1);
    EXPECT_EQ(nmea.PlainEnglishText, c.text);
  }
}

TEST(RadioNavigation, LoranAndIdentificationKeepTheirPositionThroughEmpty) {
  RMA rma;
  ASSERT_EQ(rma.Parse(Received("$GPRMA,A,4807.038,N,01131.000,E,1,2,3,4,5,W")), 1);
  rma.Empty();
  EXPECT_EQ(rma.Status, NMEA_UNKNOWN);
  EXPECT_EQ(rma.SpeedKnots, 0.0);
  EXPECT_EQ(rma.Position.Latitude.Value, 4807.038);
  EXPECT_EQ(WrittenBy(rma),
            Checksummed("$--RMA,,4807.03800000,N,01131.00000000,E,0.000,0.000,0.000,0.000,"
                        "0.000,"));

  IMA ima;
  ASSERT_EQ(ima.Parse(Received("$GPIMA,ARGO,OH1234,4807.038,S,01131.000,W,90,T,85,M,12,N")), 1);
  ima.Empty();
  EXPECT_EQ(ima.VesselName, "");
  EXPECT_EQ(WrittenBy(ima), Checksummed("$--IMA,,,4807.03800000,S,01131.00000000,W,0.000,T,0.000,"
                                        "M,0.000,N"));

  // The other positions are emptied.
  TRF trf;
  ASSERT_EQ(trf.Parse(Received("$--TRF,123519,151226,4807.038,N,01131.000,E,,,,,,")), 1);
  trf.Empty();
  EXPECT_EQ(trf.Position.Latitude.Hemisphere, NS_UNKNOWN);
}

TEST(RadioNavigation, MissingChecksumRefusedOnlyByLoranMinimumData) {
  Recording<RMA> rma;
  CSENTENCE sentence;
  sentence = Unchecksummed("$GPRMA,A,4807.038,N,01131.000,E,1,2,3,4,5,W");
  EXPECT_EQ(rma.Parse(sentence), 0);
  EXPECT_EQ(rma.messages, std::vector<std::string>{"Missing Checksum"});
  EXPECT_EQ(rma.Status, NMEA_UNKNOWN);

  GLC glc;
  sentence = Unchecksummed("$GPGLC,9960,1.5,A");
  EXPECT_EQ(glc.Parse(sentence), 1);
  EXPECT_EQ(glc.GroupRepetitionInterval, 9960);
}

TEST(RadioNavigation, AssignmentCopiesRecordsAndTimesButNotIdentity) {
  DCN source;
  ASSERT_EQ(source.Parse(Received("$GPDCN,6,B,1234.5,A,G,2345.6,A,P,3456.7,V,A,A,V,0.25,N,1")), 1);
  DCN copy;
  copy.TalkerId = "II";
  copy = source;
  EXPECT_EQ(Members(copy), Members(source));
  EXPECT_EQ(copy.PurpleLine.ZoneId, "P");
  EXPECT_EQ(copy.TalkerId, "II");
  EXPECT_EQ(copy.Container, nullptr);

  GXA gxa;
  ASSERT_EQ(gxa.Parse(Received("$--GXA,123519,,,,,WPT1,12")), 1);
  GXA other;
  other = gxa;
  EXPECT_EQ(other.FixTime, TodayAt(12, 35, 19));
  EXPECT_EQ(other.Mnemonic, "GXA");
}
