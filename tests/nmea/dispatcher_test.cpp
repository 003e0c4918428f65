#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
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

// The first line of a text as std::getline gives it: without its LF, and with the CR of a
// CR LF line end still on it.
std::string FirstLineOf(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);
  return line;
}

// A decoder that refuses for a reason other than its checksum, as one that needs a number of
// fields would.
class FieldCountDecoder : public RESPONSE {
 public:
  FieldCountDecoder() { Mnemonic = "GST"; }
  void Empty() override {}
  int Parse(const CSENTENCE& sentence) override {
    if (sentence.GetNumberOfDataFields() >= 8) return 1;
    SetErrorMessage("Too few fields");
    return 0;
  }
};

TEST(Dispatcher, SaysWhyASentenceWasRefused) {
  const std::string gga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47";
  struct Case {
    std::string text;
    ParseRefusal refusal;
    std::string refusal_text;
  } cases[] = {
      {gga + "\r\n", ParseRefusal::kNone, ""},
      // GGA tests a checksum that is there; only RMA, RMB and RMC require one.
      {"$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,\r\n", ParseRefusal::kNone,
       ""},
      {gga.substr(1) + "\r\n", ParseRefusal::kNoStartCharacter, "no \"$\" first"},
      {"", ParseRefusal::kNoStartCharacter, "no \"$\" first"},
      {"\r\n", ParseRefusal::kNoStartCharacter, "no \"$\" first"},
      {FirstLineOf(gga + "\n"), ParseRefusal::kNoLineEnd, "no CR LF last"},
      {FirstLineOf(gga + "\r\n"), ParseRefusal::kNoLineEnd, "no CR LF last"},
      {gga + "\n", ParseRefusal::kNoLineEnd, "no CR LF last"},
      {"$\n", ParseRefusal::kNoLineEnd, "no CR LF last"},
      {"$GPTXT,01,01,02,ANTSTATUS=OK*3B\r\n", ParseRefusal::kUnknownType,
       "no decoder for this sentence type"},
      {"$\r\n", ParseRefusal::kUnknownType, "no decoder for this sentence type"},
      {"$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*48\r\n",
       ParseRefusal::kBadChecksum, "Invalid Checksum"},
      {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6B\r\n",
       ParseRefusal::kBadChecksum, "Invalid Checksum"},
      {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W\r\n",
       ParseRefusal::kMissingChecksum, "Missing Checksum"},
      {"$GPGST,172814.0,0.006,0.023*6B\r\n", ParseRefusal::kRefusedByDecoder,
       "refused by its decoder"},
      {"$GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031*6A\r\n", ParseRefusal::kNone, ""},
  };
  // One dispatcher for every case, so that no reason outlives its sentence.
  CNMEA0183 nmea;
  FieldCountDecoder gst;
  nmea.ResponseTable.insert(
      std::lower_bound(nmea.ResponseTable.begin(), nmea.ResponseTable.end(), gst.Mnemonic,
                       [](const RESPONSE* entry, const std::string& mnemonic) {
                         return entry->Mnemonic < mnemonic;
                       }),
      &gst);
  for (const Case& c : cases) {
    nmea << c.text.c_str();
    const bool framed =
        c.refusal != ParseRefusal::kNoStartCharacter && c.refusal != ParseRefusal::kNoLineEnd;
    EXPECT_EQ(nmea.IsGood(), framed ? 1 : 0) << c.text;
    EXPECT_EQ(nmea.Parse(), c.refusal == ParseRefusal::kNone ? 1 : 0) << c.text;
    EXPECT_EQ(nmea.LastRefusal(), c.refusal) << c.text;
    EXPECT_EQ(nmea.LastRefusalText(), c.refusal_text) << c.text;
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
