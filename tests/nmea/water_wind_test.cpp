/*
 * Checks the decoders for depth, temperature, wind, water speed and distance, humidity and
 * transducer sentences. A table of rows drives the shared SentenceRowTest: each row names a
 * decoder inside the dispatcher, a sentence to read, the members expected from it and the sentence
 * expected when it is written back. The tests after the table cover what a row does not show, such
 * as blank fields, the plain-English text and how one transducer list replaces another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nmea/support/sentence_rows.h"

using namespace tarvo_test;

namespace {

// Spells the kinds as one character per reading, so that a whole list compares with a short
// string. A Kind of zero would put a NUL into the string, so it shows as a question mark.
std::string Kinds(const XDR& xdr) {
  std::string kinds;
  for (const auto& reading : xdr.ReadingList) kinds += reading->Kind ? char(reading->Kind) : '?';
  return kinds;
}

}  // namespace

std::vector<SentenceRow> WaterWindRows() {
  // Written sentences carry -- as the talker and three decimals on most numbers, so the checksum
  // is computed anew. For MTW the added 00 cancels in the XOR and losing YX changes it by 01, from
  // 14 to 15. For MTA it stays 30, because losing WI and gaining .000 both change it by 1E.
  return {
      Row(&CNMEA0183::DBTDecoder, "$SDDBT,36.1,f,11.0,M,6.0,F*04",
          {{"Fathoms", "6"}, {"Feet", "36.1"}, {"Metres", "11"}},
          "$--DBT,36.100,f,11.000,M,6.000,F*13"),
      Row(&CNMEA0183::DPTDecoder, "$SDDPT,11.0,-0.5*4F",
          {{"Depth", "11"}, {"TransducerOffset", "-0.5"}}, "$--DPT,11.000,-0.500*58"),
      Row(&CNMEA0183::MTADecoder, "$WIMTA,5,C*30", {{"Temperature", "5"}, {"TemperatureUnit", "C"}},
          "$--MTA,5.000,C*30"),
      Row(&CNMEA0183::MTWDecoder, "$YXMTW,21.5,C*14",
          {{"Temperature", "21.5"}, {"TemperatureUnit", "C"}}, "$--MTW,21.500,C*15"),
      Row(&CNMEA0183::MWVDecoder, "$WIMWV,214.8,R,0.1,K,A*28",
          {{"DirectionRef", "R"},
           {"Speed", "0.1"},
           {"SpeedUnit", "K"},
           {"Status", "true"},
           {"WindDirection", "214.8"}},
          "$--MWV,214.800,R,0.100,K,A*36"),
      Row(&CNMEA0183::VBWDecoder, "$VWVBW,12.3,0.07,V,11.78,0.12,A*6E",
          {{"GroundAcross", "0.12"},
           {"GroundAlong", "11.78"},
           {"GroundStatus", "true"},
           {"WaterAcross", "0.07"},
           {"WaterAlong", "12.3"},
           {"WaterStatus", "false"}},
          "$--VBW,12.300,0.070,V,11.780,0.120,A*5F"),
      Row(&CNMEA0183::VDRDecoder, "$IIVDR,10.1,T,12.3,M,1.2,N*3A",
          {{"Drift", "1.2"}, {"SetMagnetic", "12.3"}, {"SetTrue", "10.1"}},
          "$--VDR,10.100,T,12.300,M,1.200,N*3A"),
      Row(&CNMEA0183::VHWDecoder, "$VWVHW,245.1,T,238.4,M,0.5,N,0.9,K*57",
          {{"MagneticHeading", "238.4"},
           {"SpeedKilometersPerHour", "0.9"},
           {"SpeedKnots", "0.5"},
           {"TrueHeading", "245.1"}},
          "$--VHW,245.100,T,238.400,M,0.500,N,0.900,K*56"),
      Row(&CNMEA0183::VLWDecoder, "$VWVLW,7803.2,N,0.00,N*42",
          {{"TotalDistance", "7803.2"}, {"TripDistance", "0"}}, "$--VLW,7803.200,N,0.000,N*73"),
      Row(&CNMEA0183::VPWDecoder, "$IIVPW,4.5,N,2.3,M*52",
          {{"SpeedKnots", "4.5"}, {"SpeedMps", "2.3"}}, "$--VPW,4.500,N,2.300,M*52"),
      Row(&CNMEA0183::VWEDecoder, "$IIVWE,87*67", {{"Efficiency", "87"}}, "$--VWE,87*67"),
      Row(&CNMEA0183::XDRDecoder, "$IIXDR,C,19.5,C,T1,P,1.02,B,P1*56",
          {{"ReadingList[0].Kind", "temperature"},
           {"ReadingList[0].Measurement", "19.5"},
           {"ReadingList[0].SensorID", "T1"},
           {"ReadingList[0].Units", "C"},
           {"ReadingList[1].Kind", "pressure"},
           {"ReadingList[1].Measurement", "1.02"},
           {"ReadingList[1].SensorID", "P1"},
           {"ReadingList[1].Units", "B"}},
          "$--XDR,C,19.500,C,T1,P,1.020,B,P1*66", Guard::kNone),
      Row(&CNMEA0183::MHUDecoder, "$WIMHU,65.0,10.2,12.5,C*15",
          {{"AbsoluteHumidity", "10.2"}, {"DewPoint", "12.5"}, {"RelativeHumidity", "65"}},
          "$--MHU,65.000,10.200,12.500,C*0B"),
  };
}

INSTANTIATE_TEST_SUITE_P(WaterWind, SentenceRowTest, ::testing::ValuesIn(WaterWindRows()), RowName);

TEST(WaterWind, TemperaturesAreDescribed) {
  struct Case {
    const char* body;
    const char* text;
  };
  // A blank unit leaves its space behind, which gives "21.5 ." in the second case, and a whole
  // reading of 5 is printed as 5.0.
  for (const Case& c : std::initializer_list<Case>{
           {"$YXMTW,21.5,C*14", "The water temperature is 21.5 C."},
           {"$YXMTW,21.5,*57", "The water temperature is 21.5 ."},
           {"$WIMTA,5,C*30", "The air temperature is 5.0 C."},
           {"$WIMTA,-12.5,F*35", "The air temperature is -12.5 F."},
       }) {
    EXPECT_EQ(Described(c.body), c.text) << c.body;
  }
}

TEST(WaterWind, StatusAndWholeNumbersKeepTheirForm) {
  VBW vbw;
  // The statuses are the third and sixth fields: V reads as false, while the blank one after 4
  // must stay unknown and not fall to false.
  ASSERT_EQ(vbw.Parse(SentenceOf("$VWVBW,1,2,V,3,4,*10\r\n")), 1);
  EXPECT_EQ(vbw.WaterStatus, NMEA_FALSE);
  EXPECT_EQ(vbw.GroundStatus, NMEA_UNKNOWN);

  VWE vwe;
  // Efficiency is read as a whole number, so 87.9 loses its fraction and becomes 87; rounding
  // would give 88.
  ASSERT_EQ(vwe.Parse(SentenceOf("$IIVWE,87.9*70\r\n")), 1);
  EXPECT_EQ(vwe.Efficiency, 87);
}

TEST(WaterWind, TransducerReadingsFollowTheSentence) {
  struct Case {
    const char* body;
    const char* kinds;
    const char* written;
  };
  // A kind the decoder does not know is not kept: Z counts as ? just like a blank kind and is
  // written back blank. A blank measurement stays blank and does not turn into 0.000, and a
  // sentence with no fields gives no readings and no trailing comma.
  for (const Case& c : std::initializer_list<Case>{
           {"$IIXDR,C,19.5,C,T1,P,1.02,B,P1*56", "CP", "$--XDR,C,19.500,C,T1,P,1.020,B,P1*66"},
           // A quadruple without a value is kept, and so are those after it.
           {"$IIXDR,C,19.5,C,T1,P,,B,P1,H,55,P,H1*2A", "CPH",
            "$--XDR,C,19.500,C,T1,P,,B,P1,H,55.000,P,H1*34"},
           {"$IIXDR,,19.5,C,T1,Z,2,x,*6B", "??", "$--XDR,,19.500,C,T1,,2.000,x,*2F"},
           {"$IIXDR*4E", "", "$--XDR*4E"},
           {"$IIXDR,C,,C,T1*2B", "C", "$--XDR,C,,C,T1*2B"},
       }) {
    SCOPED_TRACE(c.body);
    XDR xdr;
    ASSERT_EQ(xdr.Parse(SentenceOf(std::string(c.body) + "\r\n")), 1);
    EXPECT_EQ(Kinds(xdr), c.kinds);
    CSENTENCE written;
    xdr.Write(written);
    EXPECT_EQ(written.Text, std::string(c.written) + "\r\n");
  }
}

TEST(WaterWind, EveryTransducerSentenceReplacesTheWholeList) {
  XDR xdr;
  ASSERT_EQ(xdr.Parse(SentenceOf("$IIXDR,C,19.5,C,T1,P,1.02,B,P1,H,55,P,H1*37\r\n")), 1);
  ASSERT_EQ(xdr.ReadingList.size(), 3u);
  EXPECT_EQ(xdr.ReadingList[2]->SensorID, "H1");

  // No checksum test: a wrong checksum is read all the same.
  CSENTENCE wrong;
  wrong = "$IIXDR,A,-3.5,D,ROLL*52\r\n";
  ASSERT_EQ(xdr.Parse(wrong), 1);
  ASSERT_EQ(xdr.ReadingList.size(), 1u);
  EXPECT_EQ(xdr.ReadingList[0]->Kind, TRANSDUCER_A);
  EXPECT_EQ(xdr.ReadingList[0]->Measurement, -3.5);
  EXPECT_EQ(xdr.ReadingList[0]->Units, "D");
  EXPECT_EQ(xdr.ReadingList[0]->SensorID, "ROLL");

  // A quadruple with all four fields blank makes no reading, unlike one that lacks only its value,
  // which is kept.
  ASSERT_EQ(xdr.Parse(SentenceOf("$IIXDR,,,,*4E\r\n")), 1);
  EXPECT_TRUE(xdr.ReadingList.empty());

  ASSERT_EQ(xdr.Parse(SentenceOf("$IIXDR,C,19.5,C,T1,P,1.02,B,P1*56\r\n")), 1);
  xdr.Empty();
  EXPECT_TRUE(xdr.ReadingList.empty());
  EXPECT_TRUE(Members(xdr).empty());
}

TEST(WaterWind, ALongTransducerSentenceIsReadWhole) {
  std::string body = "$IIXDR";
  // Group i carries i.5 and Ti, so the last entry shows that nothing was cut off or shifted.
  // Halves are exact in binary, which lets the measurement be compared with plain equality.
  for (int i = 0; i < 5000; ++i) body += ",C," + std::to_string(i) + ".5,C,T" + std::to_string(i);
  XDR xdr;
  ASSERT_EQ(xdr.Parse(SentenceOf(Checksummed(body))), 1);
  ASSERT_EQ(xdr.ReadingList.size(), 5000u);
  EXPECT_EQ(xdr.ReadingList[4999]->Measurement, 4999.5);
  EXPECT_EQ(xdr.ReadingList[4999]->SensorID, "T4999");
}
