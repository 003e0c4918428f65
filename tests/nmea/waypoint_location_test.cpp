/*
 * Checks the waypoint position sentences, which share one layout and one base class and differ in
 * their mnemonic. Eight of them go through the shared row test by way of the dispatcher; the three
 * that the dispatcher does not route get a test that calls them directly. The remaining tests
 * cover writing, the plain-English text, emptying and assignment through the base.
 */
#include <gtest/gtest.h>

#include "nmea/support/one_local_day.h"
#include "nmea/support/sentence_rows.h"
#include "tarvo/tarvo.h"

namespace tarvo_test {
namespace {

// One map serves all the rows, since they carry the same fields. Position is shown with five
// decimals and no leading zero on the degrees, so 01131.000 appears as 1131.00000.
const MemberMap kExpected = {{"UtcText", "104500"},
                             {"FixTime", "10:45:00"},
                             {"Position", "4807.03800,N,1131.00000,E"},
                             {"WaypointName", "HARBOUR"}};

// The eight waypoint sentences the dispatcher reaches.
std::vector<SentenceRow> ReachableRows() {
  // Writing pads the minutes to eight decimals and keeps three digits for the degrees of
  // longitude. The five zeros added to each coordinate cancel in the XOR, so the checksum changes
  // only by GP, 17 in hex: 3D becomes 2A for GDA.
  return {
      Row(&CNMEA0183::GDADecoder, "$GPGDA,104500,4807.038,N,01131.000,E,HARBOUR*3D", kExpected,
          "$--GDA,104500,4807.03800000,N,01131.00000000,E,HARBOUR*2A"),
      Row(&CNMEA0183::GDFDecoder, "$GPGDF,104500,4807.038,N,01131.000,E,HARBOUR*3A", kExpected,
          "$--GDF,104500,4807.03800000,N,01131.00000000,E,HARBOUR*2D"),
      Row(&CNMEA0183::GDPDecoder, "$GPGDP,104500,4807.038,N,01131.000,E,HARBOUR*2C", kExpected,
          "$--GDP,104500,4807.03800000,N,01131.00000000,E,HARBOUR*3B"),
      Row(&CNMEA0183::GLADecoder, "$GPGLA,104500,4807.038,N,01131.000,E,HARBOUR*35", kExpected,
          "$--GLA,104500,4807.03800000,N,01131.00000000,E,HARBOUR*22"),
      Row(&CNMEA0183::GLFDecoder, "$GPGLF,104500,4807.038,N,01131.000,E,HARBOUR*32", kExpected,
          "$--GLF,104500,4807.03800000,N,01131.00000000,E,HARBOUR*25"),
      Row(&CNMEA0183::GLPDecoder, "$GPGLP,104500,4807.038,N,01131.000,E,HARBOUR*24", kExpected,
          "$--GLP,104500,4807.03800000,N,01131.00000000,E,HARBOUR*33"),
      Row(&CNMEA0183::GXFDecoder, "$GPGXF,104500,4807.038,N,01131.000,E,HARBOUR*26", kExpected,
          "$--GXF,104500,4807.03800000,N,01131.00000000,E,HARBOUR*31"),
      Row(&CNMEA0183::GXPDecoder, "$GPGXP,104500,4807.038,N,01131.000,E,HARBOUR*30", kExpected,
          "$--GXP,104500,4807.03800000,N,01131.00000000,E,HARBOUR*27"),
  };
}

// GOA, GOF and GOP: owned by the dispatcher but not in its table.
std::vector<SentenceRow> UnreachableRows() {
  return {
      Row(&CNMEA0183::GOADecoder, "$GPGOA,104500,4807.038,N,01131.000,E,HARBOUR*36", kExpected,
          "$--GOA,104500,4807.03800000,N,01131.00000000,E,HARBOUR*21"),
      Row(&CNMEA0183::GOFDecoder, "$GPGOF,104500,4807.038,N,01131.000,E,HARBOUR*31", kExpected,
          "$--GOF,104500,4807.03800000,N,01131.00000000,E,HARBOUR*26"),
      Row(&CNMEA0183::GOPDecoder, "$GPGOP,104500,4807.038,N,01131.000,E,HARBOUR*27", kExpected,
          "$--GOP,104500,4807.03800000,N,01131.00000000,E,HARBOUR*30"),
  };
}

INSTANTIATE_TEST_SUITE_P(WaypointLocation, SentenceRowTest, ::testing::ValuesIn(ReachableRows()),
                         RowName);

// These rows need a fixture of their own, because here Parse through the dispatcher must return 0.
class UnreachableWaypointSentence : public ::testing::TestWithParam<SentenceRow> {};

TEST_P(UnreachableWaypointSentence, WorksOnlyWhenCalledDirectly) {
  CNMEA0183 nmea;
  nmea << (GetParam().sent + "\r\n").c_str();
  EXPECT_EQ(nmea.Parse(), 0);
  // This is the decoder object inside nmea, and its blank name shows that the sentence above did
  // not reach it. The checks at the end take only the row and do not use this dispatcher.
  RESPONSE& decoder = GetParam().in_dispatcher(nmea);
  EXPECT_EQ(decoder.Container, nullptr);
  EXPECT_EQ(decoder.Mnemonic, GetParam().mnemonic);
  EXPECT_EQ(Members(decoder).at("WaypointName"), "");
  CheckDirectly(GetParam());
  CheckRoundTrip(GetParam());
  CheckGuard(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, UnreachableWaypointSentence,
                         ::testing::ValuesIn(UnreachableRows()), RowName);

TEST(WaypointPosition, SentencesDifferOnlyInMnemonicWhenWritten) {
  OnOneLocalDay([] {
    GLP glp;
    GDA gda;
    CSENTENCE sentence;
    sentence = "$GPGLP,104500,4807.038,N,01131.000,E,HARBOUR*24\r\n";
    ASSERT_EQ(glp.Parse(sentence), 1);
    sentence = "$GPGDA,104500,4807.038,N,01131.000,E,HARBOUR*3D\r\n";
    ASSERT_EQ(gda.Parse(sentence), 1);
    // Members leaves the mnemonic out, otherwise two different decoders could not compare equal.
    EXPECT_EQ(Members(glp), Members(gda));
    CSENTENCE from_glp;
    CSENTENCE from_gda;
    glp.Write(from_glp);
    gda.Write(from_gda);
    // The two checksums differ by 19 in hex, which is L to D (08) combined with P to A (11): 33
    // becomes 2A.
    EXPECT_EQ(from_glp.Text, "$--GLP,104500,4807.03800000,N,01131.00000000,E,HARBOUR*33\r\n");
    EXPECT_EQ(from_gda.Text, "$--GDA,104500,4807.03800000,N,01131.00000000,E,HARBOUR*2A\r\n");
  });
}

TEST(WaypointPosition, DescriptionAndEmptyKeepTheWaypointName) {
  CNMEA0183 nmea;
  nmea << "$GPGLA,104500,4807.038,N,01131.000,E,HARBOUR*35\r\n";
  ASSERT_EQ(nmea.Parse(), 1);
  EXPECT_EQ(nmea.PlainEnglishText,
            "At 10:45.00 AM, you were at waypoint HARBOUR located at Latitude 48  7.03800 North, "
            "Longitude 11 31.00000 East.");
  // Empty clears the time text and the position but leaves the name. It takes the next sentence to
  // remove it: the blank field there overwrites HARBOUR and leaves two spaces in the text.
  nmea.GLADecoder.Empty();
  EXPECT_EQ(nmea.GLADecoder.WaypointName, "HARBOUR");
  EXPECT_EQ(nmea.GLADecoder.UtcText, "");
  EXPECT_EQ(nmea.GLADecoder.Position.Latitude.Hemisphere, NS_UNKNOWN);

  nmea << "$GPGLA,231500,4807.038,N,01131.000,E,*61\r\n";
  ASSERT_EQ(nmea.Parse(), 1);
  EXPECT_NE(nmea.PlainEnglishText.find("11:15.00 PM, you were at waypoint  located at Latitude"),
            std::string::npos)
      << nmea.PlainEnglishText;
}

TEST(WaypointPosition, AssignmentThroughTheSharedBaseKeepsTheMnemonic) {
  GOF gof;
  CSENTENCE sentence;
  sentence = "$GPGOF,104500,4807.038,N,01131.000,E,HARBOUR*31\r\n";
  ASSERT_EQ(gof.Parse(sentence), 1);
  GXP gxp;
  // The cast picks the assignment of the base that GOF and GXP share. It copies the position
  // members but must not carry the mnemonic over.
  static_cast<WAYPOINT_POSITION&>(gxp) = gof;
  EXPECT_EQ(Members(gxp), Members(gof));
  EXPECT_EQ(gxp.Mnemonic, "GXP");
}

}  // namespace
}  // namespace tarvo_test
