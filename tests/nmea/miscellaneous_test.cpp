/*
 * Checks the ASD, BEC, FSI, SFI and STN decoders by parsing NMEA text and comparing the members
 * and the text written back. A table of rows feeds the shared SentenceRowTest suite; a row names a
 * decoder, the sentence sent, the members expected and the sentence Write should give. The
 * separate tests cover what one row cannot show: a decoder reused for a second sentence, a refused
 * checksum, a narrow integer and what Empty leaves standing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nmea/support/one_local_day.h"
#include "nmea/support/sentence_rows.h"

using namespace tarvo_test;

namespace {

// Gathers the frequencies into a vector so that one comparison checks their values, order and
// number.
std::vector<double> Frequencies(const SFI& sfi) {
  std::vector<double> values;
  for (const FREQUENCY_MODE& pair : sfi.Frequencies) values.push_back(pair.Frequency);
  return values;
}

}  // namespace

std::vector<SentenceRow> MiscellaneousRows() {
  // Write normalises rather than echoes: GP becomes --, 055.5 becomes 55.500 and a coordinate gets
  // eight decimals. The SFI row sends two pairs, so the four absent ones come out as eight empty
  // fields.
  return {
      Row(&CNMEA0183::ASDDecoder, "$GPASD,1,2,3*5D", {}, "$--ASD*56", Guard::kNone),
      Row(&CNMEA0183::BECDecoder,
          "$GPBEC,081837,3910.632,N,08418.242,W,055.5,T,061.2,M,163.0,N,001*3E",
          {{"DestinationID", "001"},
           {"Distance", "163"},
           {"FixTime", "08:18:37"},
           {"MagneticBearing", "61.2"},
           {"TrueBearing", "55.5"},
           {"UtcText", "081837"},
           {"WaypointPosition", "3910.63200,N,8418.24200,W"}},
          "$--BEC,081837,3910.63200000,N,08418.24200000,W,55.500,T,61.200,M,163.000,N,001*29"),
      Row(&CNMEA0183::FSIDecoder, "$GPFSI,156800,156300,d,5*11",
          {{"Mode", "simplex telephone"},
           {"PowerLevel", "5"},
           {"ReceiveFrequency", "156300"},
           {"TransmitFrequency", "156800"}},
          "$--FSI,156800.000,156300.000,d,5*06"),
      Row(&CNMEA0183::SFIDecoder, "$GPSFI,1,1,156800,d,156300,|*58",
          {{"Frequencies[0].Frequency", "156800"},
           {"Frequencies[0].Mode", "simplex telephone"},
           {"Frequencies[1].Frequency", "156300"},
           {"Frequencies[1].Mode", "facsimile"},
           // Frequencies the sentence does not carry are absent and written as empty fields.
           {"Frequencies[2].Frequency", "(absent)"},
           {"Frequencies[2].Mode", "(absent)"},
           {"Frequencies[3].Frequency", "(absent)"},
           {"Frequencies[3].Mode", "(absent)"},
           {"Frequencies[4].Frequency", "(absent)"},
           {"Frequencies[4].Mode", "(absent)"},
           {"Frequencies[5].Frequency", "(absent)"},
           {"Frequencies[5].Mode", "(absent)"},
           {"MessageNumber", "1"},
           {"TotalMessages", "1"}},
          "$--SFI,1.000,1.000,156800.000,d,156300.000,|,,,,,,,,*4F"),
      Row(&CNMEA0183::STNDecoder, "$GPSTN,3*41", {{"TalkerIdNumber", "3"}}, "$--STN,3*56"),
  };
}

INSTANTIATE_TEST_SUITE_P(Miscellaneous, SentenceRowTest, ::testing::ValuesIn(MiscellaneousRows()),
                         RowName);

TEST(Miscellaneous, ScanningFrequenciesReadOnlyThePairsSent) {
  struct Case {
    const char* body;
    std::vector<double> frequencies;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"$--SFI,2,1,100,d,200,e,300,m", {100, 200, 300, 0, 0, 0}},
           // The last field has no mode beside it and is not a pair.
           {"$--SFI,2,1,100,d,200", {100, 0, 0, 0, 0, 0}},
           {"$--SFI,2,1", {0, 0, 0, 0, 0, 0}},
           {"$--SFI", {0, 0, 0, 0, 0, 0}},
           // Six records hold six pairs; further pairs are ignored.
           {"$--SFI,1,1,1,d,2,d,3,d,4,d,5,d,6,d,7,d,8,d", {1, 2, 3, 4, 5, 6}},
       }) {
    SCOPED_TRACE(c.body);
    SFI sfi;
    ASSERT_EQ(sfi.Parse(SentenceOf(Checksummed(c.body))), 1);
    EXPECT_EQ(Frequencies(sfi), c.frequencies);
    for (std::size_t i = 0; i < 6; ++i) {
      // An absent pair reads as frequency 0 with an unknown mode. The comparison works because no
      // case sends a frequency of 0.
      EXPECT_EQ(sfi.Frequencies[i].Mode == COMM_UNKNOWN, c.frequencies[i] == 0) << i;
    }
  }
}

TEST(Miscellaneous, ScanningFrequenciesOfAShorterSentenceLeaveNothingBehind) {
  SFI sfi;
  ASSERT_EQ(sfi.Parse(SentenceOf("$--SFI,1,1,1,d,2,d,3,d,4,d,5,d,6,d,7,d*08\r\n")), 1);
  // The one-pair sentence must reset the other five records, or 2 to 6 would survive from the
  // sentence before.
  ASSERT_EQ(sfi.Parse(SentenceOf("$--SFI,1,1,9,e*00\r\n")), 1);
  EXPECT_EQ(Frequencies(sfi), (std::vector<double>{9, 0, 0, 0, 0, 0}));
  EXPECT_EQ(sfi.Frequencies[0].Mode, COMM_e);
  EXPECT_EQ(sfi.Frequencies[1].Mode, COMM_UNKNOWN);

  // The checksum is found after however many pairs there are.
  CSENTENCE wrong;
  // The body is that of the first sentence, whose checksum is 08, so the 09 alone makes Parse
  // return 0.
  wrong = "$--SFI,1,1,1,d,2,d,3,d,4,d,5,d,6,d,7,d*09\r\n";
  EXPECT_EQ(sfi.Parse(wrong), 0);
  EXPECT_EQ(Frequencies(sfi), (std::vector<double>{9, 0, 0, 0, 0, 0}));
}

TEST(Miscellaneous, FrequencySetPowerLevelIsSixteenBits) {
  // Values wrap modulo 65536 into a signed number: 70000 - 65536 = 4464 and 32768 - 65536 =
  // -32768. Write gives the wrapped value, not the text sent.
  ExpectCodes<FSI>("$--FSI,1,2,x,", "", 4, [](const FSI& fsi) { return fsi.PowerLevel; },
                   {{"-1", -1, "-1"},
                    {"5", 5, "5"},
                    {"65535", -1, "-1"},
                    {"70000", 4464, "4464"},
                    {"32768", -32768, "-32768"}});
}

TEST(Miscellaneous, WaypointBearingWritesItsUnitLettersAndKeepsPositionAndTime) {
  OnOneLocalDay([] {
    BEC bec;
    ASSERT_EQ(bec.Parse(SentenceOf("$--BEC,081837,3910.632,N,08418.242,W,1,X,2,Y,3,Z,001*3F\r\n")),
              1);
    // BEC sends a time but no date, so FixTime is that time on the current day, and Parse and
    // TodayAt must see the same day.
    EXPECT_EQ(bec.FixTime, TodayAt(8, 18, 37));
    CSENTENCE written;
    bec.Write(written);
    EXPECT_EQ(written.Field(7), "T");
    EXPECT_EQ(written.Field(9), "M");
    EXPECT_EQ(written.Field(11), "N");

    bec.Empty();
    EXPECT_EQ(bec.UtcText, "");
    EXPECT_EQ(bec.Distance, 0.0);
    EXPECT_EQ(bec.FixTime, TodayAt(8, 18, 37));
    // The time field is written from UtcText, now empty, although FixTime still holds 08:18:37.
    bec.Write(written);
    EXPECT_EQ(written.Text,
              "$--BEC,,3910.63200000,N,08418.24200000,W,0.000,T,0.000,M,0.000,N,*19\r\n");
  });
}

TEST(Miscellaneous, AutopilotDataTakesAnything) {
  Recording<ASD> asd;
  // A missing checksum, a wrong one (the second text adds up to 42, not 00), one that is not
  // hexadecimal and a bare $ are accepted alike.
  for (const char* text : {"$GPASD\r\n", "$GPASD,1,2*00\r\n", "$GPASD,,,,,,*zz\r\n", "$"}) {
    CSENTENCE sentence;
    sentence = std::string(text);
    EXPECT_EQ(asd.Parse(sentence), 1) << text;
  }
  EXPECT_TRUE(asd.messages.empty());
}
