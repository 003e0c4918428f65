#include <gtest/gtest.h>

#include <string>

#include "tarvo/nmea/dispatcher/nmea0183.h"

namespace {

const char* const kGga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";

TEST(Dispatcher, FramingIsTestedBeforeAnything) {
  const std::string good = kGga;
  const std::string cases[] = {
      good.substr(0, good.size() - 1),  // no LF
      "!" + good.substr(1),             // wrong start character
      "",
      "$",
      "\r\n",
      "$\n",
  };
  for (const std::string& text : cases) {
    CNMEA0183 nmea;
    nmea.PlainEnglishText = "before";
    nmea << text.c_str();
    EXPECT_EQ(nmea.IsGood(), 0) << text;
    EXPECT_EQ(nmea.Parse(), 0) << text;
    EXPECT_EQ(nmea.PlainEnglishText, "before");
    EXPECT_EQ(nmea.LastDecoder(), nullptr);
  }
}

TEST(Dispatcher, RoutesByTheLastThreeCharactersOfTheAddress) {
  CNMEA0183 nmea;
  nmea << "$GNGGA,1,,,,,,5*";
  nmea << kGga;  // operator<< replaces the whole sentence
  EXPECT_EQ(nmea.Sentence.Text, kGga);
  ASSERT_EQ(nmea.Parse(), 1);
  EXPECT_EQ(nmea.LastDecoder(), &nmea.GGADecoder);
  EXPECT_EQ(nmea.GGADecoder.Container, &nmea);

  nmea << "$INGGA,000000,,,,,0,03\r\n";  // another talker reaches the same decoder
  ASSERT_EQ(nmea.Parse(), 1);
  EXPECT_EQ(nmea.GGADecoder.SatellitesInUse, 3);
}

TEST(Dispatcher, RefusedSentenceKeepsTheLastDescription) {
  CNMEA0183 nmea;
  nmea << kGga;
  ASSERT_EQ(nmea.Parse(), 1);
  const std::string description = nmea.PlainEnglishText;
  nmea << "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*00\r\n";
  EXPECT_EQ(nmea.Parse(), 0);
  EXPECT_EQ(nmea.LastDecoder(), &nmea.GGADecoder);
  EXPECT_EQ(nmea.PlainEnglishText, description);
}

TEST(Dispatcher, UnknownAndShortAddressesAreAbsent) {
  for (const char* text :
       {"$GPZZZ,1*00\r\n", "$GPAAA,1\r\n", "$G\r\n", "$,1,2\r\n", "$\r\n", "$GA\r\n"}) {
    CNMEA0183 nmea;
    nmea << text;
    EXPECT_EQ(nmea.Parse(), 0) << text;
    EXPECT_EQ(nmea.LastDecoder(), nullptr) << text;
    EXPECT_GE(nmea.LastSearchComparisons(), 1) << text;
  }
}

TEST(Dispatcher, TableHoldsEveryDecoderButTheThreeInByteOrder) {
  const CNMEA0183 nmea;
  std::string order;
  for (const RESPONSE* decoder : nmea.ResponseTable) order += decoder->Mnemonic + " ";
  EXPECT_EQ(order,
            "AAM ALM APB ASD BEC BOD BWC BWR BWW DBT DCN DPT FSI GDA GDF GDP GGA GLA GLC GLF GLL "
            "GLP GSA GSV GTD GXA GXF GXP HCC HDG HDM HDT HSC IMA LCD MHU MTA MTW MWV OLN OSD P "
            "RMA RMB RMC ROT RPM RSA RSD RTE SFI STN TEP TRF TTM VBW VDR VHW VLW VPW VTG VWE WCV "
            "WDC WDR WNC WPL XDR XTE XTR ZDA ZFI ZFO ZLZ ZPI ZTA ZTE ZTG ZTI ZWP ZZU ");
  EXPECT_EQ(nmea.GOADecoder.Container, nullptr);
}

TEST(Dispatcher, AbsentMnemonicsEndWithinTheStepBudget) {
  struct Case {
    const char* text;
    int comparisons;
  } cases[] = {
      {"$GPZZZ,1\r\n", 43},  // after the last entry: the lower bound stops moving
      {"$GPAAA,1\r\n", 7},   // before the first
  };
  for (const Case& c : cases) {
    CNMEA0183 nmea;
    nmea << c.text;
    EXPECT_EQ(nmea.Parse(), 0) << c.text;
    EXPECT_EQ(nmea.LastSearchComparisons(), c.comparisons) << c.text;
  }
}

TEST(Dispatcher, EveryMnemonicIsFoundWithinSevenComparisons) {
  CNMEA0183 nmea;
  for (RESPONSE* decoder : nmea.ResponseTable) {
    const std::string address = decoder->Mnemonic == "P" ? "PXYZ" : "GP" + decoder->Mnemonic;
    const std::string text = "$" + address + ",\r\n";
    nmea << text.c_str();
    nmea.Parse();
    EXPECT_EQ(nmea.LastDecoder(), decoder) << decoder->Mnemonic;
    EXPECT_LE(nmea.LastSearchComparisons(), 7) << decoder->Mnemonic;
  }
}

}  // namespace
