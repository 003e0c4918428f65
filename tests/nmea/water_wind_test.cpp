#include <gtest/gtest.h>

#include <string>

#include "nmea/support/catalogue_rows.h"

using namespace catalogue_test;

namespace {

std::string Kinds(const XDR& xdr) {
  std::string kinds;
  for (const auto& reading : xdr.ReadingList) kinds += reading->Kind ? char(reading->Kind) : '?';
  return kinds;
}

}  // namespace

TEST(WaterWind, EveryDecoderReadsAndWritesItsSentence) {
  ExpectCatalogue({
      Row(&CNMEA0183::DBTDecoder, "$SDDBT,36.1,f,11.0,M,6.0,F", "$--DBT,36.100,f,11.000,M,6.000,F"),
      Row(&CNMEA0183::DPTDecoder, "$SDDPT,11.0,-0.5", "$--DPT,11.000,-0.500"),
      Row(&CNMEA0183::MTADecoder, "$WIMTA,5,C", "$--MTA,5.000,C"),
      Row(&CNMEA0183::MTWDecoder, "$YXMTW,21.5,C", "$--MTW,21.500,C"),
      Row(&CNMEA0183::MWVDecoder, "$WIMWV,214.8,R,0.1,K,A", "$--MWV,214.800,R,0.100,K,A"),
      Row(&CNMEA0183::VBWDecoder, "$VWVBW,12.3,0.07,V,11.78,0.12,A",
          "$--VBW,12.300,0.070,V,11.780,0.120,A"),
      Row(&CNMEA0183::VDRDecoder, "$IIVDR,10.1,T,12.3,M,1.2,N", "$--VDR,10.100,T,12.300,M,1.200,N"),
      Row(&CNMEA0183::VHWDecoder, "$VWVHW,245.1,T,245.1,M,0.5,N,0.9,K",
          "$--VHW,245.100,T,245.100,M,0.500,N,0.900,K"),
      Row(&CNMEA0183::VLWDecoder, "$VWVLW,7803.2,N,0.00,N", "$--VLW,7803.200,N,0.000,N"),
      Row(&CNMEA0183::VPWDecoder, "$IIVPW,4.5,N,2.3,M", "$--VPW,4.500,N,2.300,M"),
      Row(&CNMEA0183::VWEDecoder, "$IIVWE,87", "$--VWE,87"),
      Row(&CNMEA0183::XDRDecoder, "$IIXDR,C,19.5,C,T1,P,1.02,B,P1",
          "$--XDR,C,19.500,C,T1,P,1.020,B,P1", Guard::kNone),
      Row(&CNMEA0183::MHUDecoder, "$WIMHU,65.0,10.2,12.5,C", "$--MHU,65.000,10.200,12.500,C"),
  });
}

TEST(WaterWind, TemperaturesAreDescribed) {
  struct Case {
    const char* body;
    const char* text;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"$YXMTW,21.5,C", "The water temperature is 21.5 C."},
           {"$YXMTW,21.5,", "The water temperature is 21.5 ."},
           {"$WIMTA,5,C", "The air temperature is 5.0 C."},
           {"$WIMTA,-12.5,F", "The air temperature is -12.5 F."},
       }) {
    CNMEA0183 nmea;
    nmea << Checksummed(c.body).c_str();
    ASSERT_EQ(nmea.Parse(), 1) << c.body;
    EXPECT_EQ(nmea.PlainEnglishText, c.text);
  }
}

TEST(WaterWind, StatusAndWholeNumbersKeepTheirForm) {
  VBW vbw;
  ASSERT_EQ(vbw.Parse(Received("$VWVBW,1,2,V,3,4,")), 1);
  EXPECT_EQ(vbw.WaterStatus, NMEA_FALSE);
  EXPECT_EQ(vbw.GroundStatus, NMEA_UNKNOWN);

  VWE vwe;
  ASSERT_EQ(vwe.Parse(Received("$IIVWE,87.9")), 1);
  EXPECT_EQ(vwe.Efficiency, 87);
}

TEST(WaterWind, TransducerReadingsFollowTheSentence) {
  struct Case {
    const char* body;
    const char* kinds;
    const char* written;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"$IIXDR,C,19.5,C,T1,P,1.02,B,P1", "CP", "$--XDR,C,19.500,C,T1,P,1.020,B,P1"},
           // The list ends before the first quadruple without a value.
           {"$IIXDR,C,19.5,C,T1,P,,B,P1,H,55,P,H1", "C", "$--XDR,C,19.500,C,T1"},
           {"$IIXDR,,19.5,C,T1,Z,2,x,", "??", "$--XDR,,19.500,C,T1,,2.000,x,"},
           {"$IIXDR", "", "$--XDR"},
           {"$IIXDR,C,,C,T1", "", "$--XDR"},
       }) {
    SCOPED_TRACE(c.body);
    XDR xdr;
    ASSERT_EQ(xdr.Parse(Received(c.body)), 1);
    EXPECT_EQ(Kinds(xdr), c.kinds);
    CSENTENCE written;
    xdr.Write(written);
    EXPECT_EQ(written.Text, Checksummed(c.written));
  }
}

TEST(WaterWind, EveryTransducerSentenceReplacesTheWholeList) {
  XDR xdr;
  ASSERT_EQ(xdr.Parse(Received("$IIXDR,C,19.5,C,T1,P,1.02,B,P1,H,55,P,H1")), 1);
  ASSERT_EQ(xdr.ReadingList.size(), 3u);
  EXPECT_EQ(xdr.ReadingList[2]->SensorID, "H1");

  // No checksum test: a wrong checksum is read all the same.
  CSENTENCE wrong;
  wrong = WronglyChecksummed("$IIXDR,A,-3.5,D,ROLL");
  ASSERT_EQ(xdr.Parse(wrong), 1);
  ASSERT_EQ(xdr.ReadingList.size(), 1u);
  EXPECT_EQ(xdr.ReadingList[0]->Kind, TRANSDUCER_A);
  EXPECT_EQ(xdr.ReadingList[0]->Measurement, -3.5);
  EXPECT_EQ(xdr.ReadingList[0]->Units, "D");
  EXPECT_EQ(xdr.ReadingList[0]->SensorID, "ROLL");

  ASSERT_EQ(xdr.Parse(Received("$IIXDR,,,,")), 1);
  EXPECT_TRUE(xdr.ReadingList.empty());

  ASSERT_EQ(xdr.Parse(Received("$IIXDR,C,19.5,C,T1,P,1.02,B,P1")), 1);
  xdr.Empty();
  EXPECT_TRUE(xdr.ReadingList.empty());
  EXPECT_EQ(Members(xdr), "ReadingList=[ ] ");
}

TEST(WaterWind, ALongTransducerSentenceIsReadWhole) {
  std::string body = "$IIXDR";
  for (int i = 0; i < 5000; ++i) body += ",C," + std::to_string(i) + ".5,C,T" + std::to_string(i);
  XDR xdr;
  ASSERT_EQ(xdr.Parse(Received(body)), 1);
  ASSERT_EQ(xdr.ReadingList.size(), 5000u);
  EXPECT_EQ(xdr.ReadingList[4999]->Measurement, 4999.5);
  EXPECT_EQ(xdr.ReadingList[4999]->SensorID, "T4999");
}
