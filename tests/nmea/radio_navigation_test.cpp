/*
 * Checks the decoders for Loran, Decca, Omega and Transit sentences, and for vessel
 * identification, in both directions. A table of rows drives the shared SentenceRowTest, which
 * sets each sentence against the expected members and the expected written text. The separate
 * tests below take up what a row can't show well: code letters that are refused, number formats
 * that change on the way through, what Empty and assignment leave alone, and how a missing
 * checksum is treated. Most of them use a decoder directly; the elevation text is read from a
 * CNMEA0183 after it has dispatched the sentence.
 */
#include <gtest/gtest.h>

#include "nmea/support/one_local_day.h"
#include "nmea/support/sentence_rows.h"

using namespace tarvo_test;

// Each row gives the decoder, the sentence, its members as text after parsing, and what Write
// makes of them. The written form has the talker "--", so its checksum differs from the one read.
// Most numbers gain a fixed format: 1234.5 becomes 1234.500 and the minutes of a position get
// eight decimals. An empty number can come back as zero, as with the fifth GLC time difference,
// written "0.000" with an empty status. The LCD secondaries differ: empty ones are absent and are
// written as empty fields.
std::vector<SentenceRow> RadioNavigationRows() {
  return {
      Row(&CNMEA0183::DCNDecoder, "$GPDCN,6,B,1234.5,A,G,2345.6,V,P,3456.7,A,V,A,A,0.25,N,1*41",
          {{"ChainId", "6"},
           {"FixBasis", "1"},
           {"GreenLine.LineOfPosition", "2345.6"},
           {"GreenLine.MasterLineStatus", "false"},
           {"GreenLine.ZoneId", "G"},
           {"GreenLineUse", "true"},
           {"PositionUncertainty", "0.25"},
           {"PurpleLine.LineOfPosition", "3456.7"},
           {"PurpleLine.MasterLineStatus", "true"},
           {"PurpleLine.ZoneId", "P"},
           {"PurpleLineUse", "true"},
           {"RedLine.LineOfPosition", "1234.5"},
           {"RedLine.MasterLineStatus", "true"},
           {"RedLine.ZoneId", "B"},
           {"RedLineUse", "false"}},
          "$--DCN,6,B,1234.500,A,G,2345.600,V,P,3456.700,A,V,A,A,0.250,N,1*66"),
      Row(&CNMEA0183::GLCDecoder,
          "$GPGLC,9960,5000.0,A,13000.1,B,27000.2,C,42000.3,S,51000.4,a,0.0,*33",
          {{"GroupRepetitionInterval", "9960"},
           {"Master.Microseconds", "5000"},
           {"Master.SignalStatus", "A"},
           {"TimeDifference1.Microseconds", "13000.1"},
           {"TimeDifference1.SignalStatus", "B"},
           {"TimeDifference2.Microseconds", "27000.2"},
           {"TimeDifference2.SignalStatus", "C"},
           {"TimeDifference3.Microseconds", "42000.3"},
           {"TimeDifference3.SignalStatus", "S"},
           {"TimeDifference4.Microseconds", "51000.4"},
           {"TimeDifference4.SignalStatus", "(absent)"},  // "a" is no status
           {"TimeDifference5.Microseconds", "0"},
           {"TimeDifference5.SignalStatus", "(absent)"}},
          "$--GLC,9960,5000.000,A,13000.100,B,27000.200,C,42000.300,S,51000.400,,0.000,*45"),
      Row(&CNMEA0183::LCDDecoder, "$GPLCD,9960,120,5,90,3,85,4,,,,,,*73",
          {{"GroupRepetitionInterval", "9960"},
           {"Master.EnvelopeCycleDiscrepancy", "5"},
           {"Master.SignalToNoise", "120"},
           {"Secondary1.EnvelopeCycleDiscrepancy", "3"},
           {"Secondary1.SignalToNoise", "90"},
           {"Secondary2.EnvelopeCycleDiscrepancy", "4"},
           {"Secondary2.SignalToNoise", "85"},
           // Secondaries whose fields are all empty are absent as a whole.
           {"Secondary3", "(absent)"},
           {"Secondary4", "(absent)"},
           {"Secondary5", "(absent)"}},
          "$--LCD,9960,120,5,90,3,85,4,,,,,,*64"),
      Row(&CNMEA0183::RMADecoder,
          "$GPRMA,A,4807.038,N,01131.000,E,13000.1,27000.2,5.5,54.7,20.3,E*75",
          {{"MagneticVariation", "20.3"},
           {"Position", "4807.03800,N,1131.00000,E"},
           {"SpeedKnots", "5.5"},
           {"Status", "true"},
           {"TimeDifferenceA", "13000.1"},
           {"TimeDifferenceB", "27000.2"},
           {"TrackDegreesTrue", "54.7"},
           {"VariationDirection", "east"}},
          "$--RMA,A,4807.03800000,N,01131.00000000,E,13000.100,27000.200,5.500,54.700,20.300,E*62",
          Guard::kStrict),
      Row(&CNMEA0183::GTDDecoder, "$GPGTD,13000.1,27000.25,42000.30,,*46",
          {{"TimeDifferences[0]", "13000.1"},
           {"TimeDifferences[1]", "27000.25"},
           {"TimeDifferences[2]", "42000.30"},
           {"TimeDifferences[3]", ""},
           {"TimeDifferences[4]", ""}},
          "$--GTD,13000.1,27000.25,42000.30,,*51"),
      Row(&CNMEA0183::OLNDecoder, "$GPOLN,AB,123,456,BC,234,567,CD,345,678*7E",
          {{"Pair1.FirstLane", "123"},
           {"Pair1.SecondLane", "456"},
           {"Pair1.StationPair", "AB"},
           {"Pair2.FirstLane", "234"},
           {"Pair2.SecondLane", "567"},
           {"Pair2.StationPair", "BC"},
           {"Pair3.FirstLane", "345"},
           {"Pair3.SecondLane", "678"},
           {"Pair3.StationPair", "CD"}},
          "$--OLN,AB,123,456,BC,234,567,CD,345,678*69"),
      // The satellite number is read in decimal but written in hexadecimal, so the written
      // sentence does not read back the same.
      Row(&CNMEA0183::GXADecoder, "$GPGXA,123519,4807.038,N,01131.000,E,WPT1,12*30",
          {{"FixTime", "12:35:19"},
           {"Position", "4807.03800,N,1131.00000,E"},
           {"SatelliteNumber", "12"},
           {"UtcText", "123519"},
           {"WaypointName", "WPT1"}},
          "$--GXA,123519,4807.03800000,N,01131.00000000,E,WPT1,000C*57", Guard::kNormal,
          /*round_trip=*/false),
      Row(&CNMEA0183::TRFDecoder,
          "$GPTRF,123519,151226,4807.038,S,01131.000,W,35.5,3,12,0.5,7,A*1F",
          {{"DateText", "151226"},
           {"DopplerIntervals", "12"},
           {"ElevationAngle", "35.5"},
           {"FixTime", "12:35:19"},
           {"Iterations", "3"},
           {"Position", "4807.03800,S,1131.00000,W"},
           {"SatelliteId", "7"},
           {"Status", "true"},
           {"UpdateDistance", "0.5"},
           {"UtcText", "123519"}},
          "$--TRF,123519,151226,4807.03800000,S,01131.00000000,W,35.500,3.000,12.000,0.500,7.000,A*"
          "16"),
      Row(&CNMEA0183::TEPDecoder, "$GPTEP,5.5,D*3C", {{"ElevationDegrees", "5.5"}},
          "$--TEP,5.500,D*2B"),
      Row(&CNMEA0183::IMADecoder,
          "$GPIMA,ARGO,OH1234,4807.038,N,01131.000,E,90.0,T,85.5,M,12.5,N*3D",
          {{"CallSign", "OH1234"},
           {"HeadingDegreesMagnetic", "85.5"},
           {"HeadingDegreesTrue", "90"},
           {"Position", "4807.03800,N,1131.00000,E"},
           {"SpeedKnots", "12.5"},
           {"VesselName", "ARGO"}},
          "$--IMA,ARGO,OH1234,4807.03800000,N,01131.00000000,E,90.000,T,85.500,M,12.500,N*2A"),
  };
}

// ValuesIn copies the rows, so passing the temporary vector is fine.
INSTANTIATE_TEST_SUITE_P(RadioNavigation, SentenceRowTest,
                         ::testing::ValuesIn(RadioNavigationRows()), RowName);

TEST(RadioNavigation, LoranStatusLettersAndDeccaFixBasisMapBothWays) {
  // The code under test goes between the two text parts and lands in field 3, the master's status.
  // Each case lists the text read, the resulting enum number and the text written back. Matching
  // takes the whole field and its case into account, so "a" and "AB" give 0, which is written as
  // an empty field.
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
  // A record that has read nothing still writes the unit, so "N" does not depend on the input.
  DCN dcn;
  CSENTENCE written;
  dcn.Write(written);
  EXPECT_EQ(written.Field(15), "N");
}

TEST(RadioNavigation, TransitNumbersKeepTheirOddFormats) {
  GXA gxa;
  ASSERT_EQ(gxa.Parse(SentenceOf("$--GXA,123519,,,,,WPT1,12*1E\r\n")), 1);
  EXPECT_EQ(gxa.SatelliteNumber, 12);
  CSENTENCE written;
  gxa.Write(written);
  // Decimal 12 is written as four hexadecimal digits.
  EXPECT_EQ(written.Field(7), "000C");
  // Read back, "000C" is a decimal 0 that stops at the letter.
  ASSERT_EQ(gxa.Parse(written), 1);
  EXPECT_EQ(gxa.SatelliteNumber, 0);
  // A number wider than 16 bits keeps its low 16 bits.
  ASSERT_EQ(gxa.Parse(SentenceOf("$--GXA,123519,,,,,WPT1,70000*2A\r\n")), 1);
  // 70000 - 65536 = 4464 is what remains.
  EXPECT_EQ(gxa.SatelliteNumber, 70000 & 0xFFFF);

  TRF trf;
  ASSERT_EQ(trf.Parse(SentenceOf("$--TRF,123519,151226,,,,,,,,,7.9,A*2F\r\n")), 1);
  // The fraction is cut off, not rounded: 7.9 gives 7, although the member is written with three
  // decimals.
  EXPECT_EQ(trf.SatelliteId, 7.0);
  trf.Write(written);
  EXPECT_EQ(written.Field(11), "7.000");
}

TEST(RadioNavigation, TimeDifferencesStayAsSent) {
  GTD gtd;
  ASSERT_EQ(gtd.Parse(SentenceOf("$--GTD,1234.5,1234.50,,,*4B\r\n")), 1);
  // These members hold the field's text. As numbers, 1234.5 and 1234.50 would be equal and the
  // second zero would be lost on writing.
  EXPECT_EQ(gtd.TimeDifferences[0], "1234.5");
  EXPECT_EQ(gtd.TimeDifferences[1], "1234.50");
  EXPECT_EQ(WrittenBy(gtd), "$--GTD,1234.5,1234.50,,,*4B\r\n");
}

TEST(RadioNavigation, TransitElevationIsDescribed) {
  struct Case {
    const char* field;
    const char* text;
  };
  // The value is set six characters wide with two decimals, so 5.5 gets two more leading spaces
  // and 45.126 is rounded to 45.13. An empty field has its own wording and is not reported as 0.00
  // degrees.
  for (const Case& c : std::initializer_list<Case>{
           {"5.5", "TRANSIT satellite predicted elevation is   5.50 degrees."},
           {"45.126", "TRANSIT satellite predicted elevation is  45.13 degrees."},
           {"", "TRANSIT satellite predicted elevation is not available."}}) {
    // A new object for each case keeps the text of the previous one from passing the check.
    CNMEA0183 nmea;
    nmea << Checksummed(std::string("$GPTEP,") + c.field + ",D").c_str();
    ASSERT_EQ(nmea.Parse(), 1);
    EXPECT_EQ(nmea.PlainEnglishText, c.text);
  }
}

TEST(RadioNavigation, LoranAndIdentificationKeepTheirPositionThroughEmpty) {
  RMA rma;
  ASSERT_EQ(rma.Parse(SentenceOf("$GPRMA,A,4807.038,N,01131.000,E,1,2,3,4,5,W*7B\r\n")), 1);
  // Status and the numbers are reset but the position is not, so code that reuses an emptied RMA
  // still sees the last place.
  rma.Empty();
  EXPECT_EQ(rma.Status, NMEA_UNKNOWN);
  EXPECT_EQ(rma.SpeedKnots, 0.0);
  // The value is the field as sent, 48 degrees and 07.038 minutes run together, not decimal
  // degrees.
  EXPECT_EQ(rma.Position.Latitude.Value, 4807.038);
  // The emptied numbers are written as 0.000 and not as empty fields, so a reader can't tell them
  // from measured zeros. The unknown status and variation direction are left empty.
  EXPECT_EQ(WrittenBy(rma),
            "$--RMA,,4807.03800000,N,01131.00000000,E,0.000,0.000,0.000,0.000,0.000,*65\r\n");

  IMA ima;
  ASSERT_EQ(
      ima.Parse(SentenceOf("$GPIMA,ARGO,OH1234,4807.038,S,01131.000,W,90,T,85,M,12,N*2C\r\n")), 1);
  ima.Empty();
  EXPECT_EQ(ima.VesselName, "");
  // The names are gone and the numbers are zero, while the unit letters T, M and N are still
  // written.
  EXPECT_EQ(WrittenBy(ima),
            "$--IMA,,,4807.03800000,S,01131.00000000,W,0.000,T,0.000,M,0.000,N*0A\r\n");

  // The other positions are emptied.
  TRF trf;
  ASSERT_EQ(trf.Parse(SentenceOf("$--TRF,123519,151226,4807.038,N,01131.000,E,,,,,,*77\r\n")), 1);
  trf.Empty();
  // Checked by the hemisphere, which was N after parsing.
  EXPECT_EQ(trf.Position.Latitude.Hemisphere, NS_UNKNOWN);
}

TEST(RadioNavigation, MissingChecksumRefusedOnlyByLoranMinimumData) {
  Recording<RMA> rma;
  CSENTENCE sentence;
  sentence = "$GPRMA,A,4807.038,N,01131.000,E,1,2,3,4,5,W\r\n";
  // The sentence is complete apart from its checksum, so the refusal has that one cause.
  EXPECT_EQ(rma.Parse(sentence), 0);
  EXPECT_EQ(rma.messages, std::vector<std::string>{"Missing Checksum"});
  // The sentence says "A", yet the status is still unknown: a refused sentence must not leave its
  // values in the record.
  EXPECT_EQ(rma.Status, NMEA_UNKNOWN);

  GLC glc;
  sentence = "$GPGLC,9960,1.5,A\r\n";
  // The same lack is accepted here, and the fields are read as usual.
  EXPECT_EQ(glc.Parse(sentence), 1);
  EXPECT_EQ(glc.GroupRepetitionInterval, 9960);
}

TEST(RadioNavigation, AssignmentCopiesRecordsAndTimesButNotIdentity) {
  // GXA carries a time but no date, and the result is compared with 12:35:19 today. A midnight
  // between Parse and TodayAt would put the two on different days.
  OnOneLocalDay([] {
    DCN source;
    ASSERT_EQ(
        source.Parse(SentenceOf("$GPDCN,6,B,1234.5,A,G,2345.6,A,P,3456.7,V,A,A,V,0.25,N,1*41\r\n")),
        1);
    DCN copy;
    // Set before the assignment, so that copying the talker would show as a change from "II".
    copy.TalkerId = "II";
    copy = source;
    // Compares the members as text, which covers the nested line records as well as the plain
    // fields.
    EXPECT_EQ(Members(copy), Members(source));
    EXPECT_EQ(copy.PurpleLine.ZoneId, "P");
    EXPECT_EQ(copy.TalkerId, "II");
    // The copy was made on its own, outside a CNMEA0183, and assignment must not attach it to one.
    EXPECT_EQ(copy.Container, nullptr);

    GXA gxa;
    ASSERT_EQ(gxa.Parse(SentenceOf("$--GXA,123519,,,,,WPT1,12*1E\r\n")), 1);
    GXA other;
    other = gxa;
    // The converted time is copied too, so the target has it without parsing anything itself.
    EXPECT_EQ(other.FixTime, TodayAt(12, 35, 19));
    EXPECT_EQ(other.Mnemonic, "GXA");
  });
}
