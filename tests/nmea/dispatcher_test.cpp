#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>

#include "tarvo/nmea/dispatcher/nmea0183.h"

#include "nmea/support/sentence_rows.h"

namespace {

const char* const kGga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
// A line and what Parse says of it.
struct LineRefusal {
  std::string text;
  ParseRefusal refusal;
};

// Sentences before their checksum trailer.
const char* const kGgaBody = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
const char* const kRmcBody = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W";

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
// fields would. EPV is a type the dispatcher has no decoder of.
class FieldCountDecoder : public RESPONSE {
 public:
  FieldCountDecoder() { Mnemonic = "EPV"; }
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
      {"$GPHBT,30,A,1*16\r\n", ParseRefusal::kUnknownType, "no decoder for this sentence type"},
      {"$\r\n", ParseRefusal::kUnknownType, "no decoder for this sentence type"},
      {"$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*48\r\n",
       ParseRefusal::kBadChecksum, "Invalid Checksum"},
      {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6B\r\n",
       ParseRefusal::kBadChecksum, "Invalid Checksum"},
      {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W\r\n",
       ParseRefusal::kMissingChecksum, "Missing Checksum"},
      {"$GPEPV,172814.0,0.006,0.023*68\r\n", ParseRefusal::kRefusedByDecoder,
       "refused by its decoder"},
      {"$GPEPV,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031*69\r\n", ParseRefusal::kNone, ""},
      {"$GPGGA,,,,,,,,,,,,,,*56\r\n", ParseRefusal::kNoData, "no data in any field"},
  };
  // One dispatcher for every case, so that no reason outlives its sentence.
  CNMEA0183 nmea;
  FieldCountDecoder epv;
  nmea.ResponseTable.insert(
      std::lower_bound(nmea.ResponseTable.begin(), nmea.ResponseTable.end(), epv.Mnemonic,
                       [](const RESPONSE* entry, const std::string& mnemonic) {
                         return entry->Mnemonic < mnemonic;
                       }),
      &epv);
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

// A dispatcher for lines that lost their line end on the way (a log read by std::getline):
// a "$" first is enough, and none may be longer than NMEA's 82 characters.
class UnterminatedLineDispatcher : public CNMEA0183 {
 public:
  int IsGood() const override {
    const std::string& text = Sentence.Text;
    return !text.empty() && text.front() == '$' && text.size() <= 82 ? 1 : 0;
  }
};

// Parse asks the derived framing test, not the base one; the checksum trailer is still judged
// where it must stand, right before CR LF, so a line without CR LF decodes only without one.
TEST(Dispatcher, AppliesADerivedDispatchersFramingTest) {
  const std::string gga = kGgaBody;
  const std::string rmc = kRmcBody;
  const LineRefusal cases[] = {
      {gga, ParseRefusal::kNone},
      {gga + "*47\r\n", ParseRefusal::kNone},
      {gga + "*47", ParseRefusal::kMalformedChecksum},
      {gga + "*48", ParseRefusal::kMalformedChecksum},
      {gga + "*47\n", ParseRefusal::kMalformedChecksum},
      {rmc, ParseRefusal::kMissingChecksum},  // RMC requires a checksum
      {"$IIXDR,C,19.5,C,T1,P,1.02,B,P1", ParseRefusal::kNone},
      {gga.substr(1), ParseRefusal::kNoStartCharacter},
      {"$GPHBT,30,A,1", ParseRefusal::kUnknownType},
      // Framed well for the base, too long for this dispatcher.
      {tarvo_test::Checksummed(gga + std::string(20, ',')), ParseRefusal::kRefusedByFraming},
  };
  UnterminatedLineDispatcher nmea;
  for (const LineRefusal& c : cases) {
    nmea << c.text.c_str();
    EXPECT_EQ(nmea.Parse(), c.refusal == ParseRefusal::kNone ? 1 : 0) << c.text;
    EXPECT_EQ(nmea.LastRefusal(), c.refusal) << c.text;
  }
  nmea << gga.c_str();
  ASSERT_EQ(nmea.Parse(), 1);
  EXPECT_EQ(nmea.LastDecoder(), &nmea.GGADecoder);
  EXPECT_EQ(nmea.GGADecoder.SatellitesInUse, 8);
  EXPECT_DOUBLE_EQ(nmea.GGADecoder.GeoidSeparationMeters, 46.9);
  EXPECT_EQ(nmea.FramingRefusal(), ParseRefusal::kNoLineEnd);  // the base would refuse it
  nmea << cases[std::size(cases) - 1].text.c_str();
  EXPECT_EQ(nmea.Parse(), 0);
  EXPECT_STREQ(nmea.LastRefusalText(), "refused by the dispatcher's framing test");
}

// The dispatcher judges the checksum trailer itself, whatever the decoder: "*", exactly two
// hexadecimal digits of either case, then CR LF. Decoders without a checksum guard of their
// own (XDR, RTE, ASD, proprietary) are covered too.
TEST(Dispatcher, RefusesADamagedChecksumTrailerWhateverTheDecoder) {
  const std::string gga = kGgaBody;
  const std::string rmc = kRmcBody;
  const LineRefusal cases[] = {
      // A lost line end glues two sentences: the first "*" is not followed by the line end.
      {gga + "*47" + rmc + "*6A\r\n", ParseRefusal::kMalformedChecksum},
      {gga + "*4\r\n", ParseRefusal::kMalformedChecksum},
      {gga + "*4G\r\n", ParseRefusal::kMalformedChecksum},
      {gga + "*47 \r\n", ParseRefusal::kMalformedChecksum},
      {gga + "*470\r\n", ParseRefusal::kMalformedChecksum},
      {gga + "*\r\n", ParseRefusal::kMalformedChecksum},
      {gga + "*47\r\r\n", ParseRefusal::kMalformedChecksum},
      {gga + "*47\r\n", ParseRefusal::kNone},
      // Lower-case digits are taken: NMEA writes upper case, many tools write either.
      {rmc + "*6a\r\n", ParseRefusal::kNone},
      {rmc + "*6b\r\n", ParseRefusal::kBadChecksum},
      {"$IIXDR,C,19.5,C,T1,P,1.02,B,P1*57\r\n", ParseRefusal::kBadChecksum},
      {"$IIXDR,C,19.5,C,T1,P,1.02,B,P1*5\r\n", ParseRefusal::kMalformedChecksum},
      {"$IIXDR,C,19.5,C,T1,P,1.02,B,P1\r\n", ParseRefusal::kNone},
      {"$GPRTE,1,1,c,0,PBRCPK,PBRTO,PTELGR*71\r\n", ParseRefusal::kBadChecksum},
      {"$GPRTE,1,1,c,0,PBRCPK,PBRTO,PTELGR*70$GPRTE,1,1,c,0,A*12\r\n",
       ParseRefusal::kMalformedChecksum},
      {"$GPASD,1,2,3*5C\r\n", ParseRefusal::kBadChecksum},
      {"$PGRME,15.0,M,45.0,M,25.0,M*1D\r\n", ParseRefusal::kBadChecksum},
      {"$PGRME,15.0,M,45.0,M,25.0,M*1c\r\n", ParseRefusal::kNone},
      {"!AIVDM,1,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0*5D\r\n", ParseRefusal::kBadChecksum},
  };
  for (const LineRefusal& c : cases) {
    CNMEA0183 nmea;
    nmea << "$IIXDR,C,19.5,C,T1,P,1.02,B,P1*56\r\n";
    ASSERT_EQ(nmea.Parse(), 1);
    const std::string description = nmea.PlainEnglishText;
    nmea << c.text.c_str();
    EXPECT_EQ(nmea.IsGood(), 1) << c.text;  // the framing alone is sound
    EXPECT_EQ(nmea.Parse(), c.refusal == ParseRefusal::kNone ? 1 : 0) << c.text;
    EXPECT_EQ(nmea.LastRefusal(), c.refusal) << c.text;
    EXPECT_NE(nmea.LastDecoder(), nullptr) << c.text;
    if (c.refusal != ParseRefusal::kNone) {
      // The decoder never saw the sentence: what it holds is the sentence before.
      EXPECT_EQ(nmea.PlainEnglishText, description) << c.text;
      EXPECT_EQ(nmea.XDRDecoder.ReadingList.size(), 2u) << c.text;
    }
  }
  CNMEA0183 nmea;
  nmea << (gga + "*4G\r\n").c_str();
  nmea.Parse();
  EXPECT_STREQ(nmea.LastRefusalText(), "checksum not two hexadecimal digits before CR LF");
}

// More fields than 16 bits count, the checksum wrong: a GGA of 65,536 empty fields more than
// its own, whose count brought back into 16 bits would land on one of those empty fields, where
// a wrong checksum would read as a missing one. Refused by the decoder taken on its own and by
// the dispatcher; with its right checksum it decodes.
TEST(Dispatcher, RefusesAWrongChecksumWhateverTheFieldCount) {
  const std::string body = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
  for (int extra : {65536, 65537, 131072}) {
    SCOPED_TRACE(extra);
    const std::string line = tarvo_test::Checksummed(body + std::string(extra, ','));
    const std::string wrong = tarvo_test::WithWrongChecksum(line);
    GGA gga;
    EXPECT_EQ(gga.Parse(tarvo_test::SentenceOf(wrong)), 0);
    EXPECT_EQ(gga.Parse(tarvo_test::SentenceOf(line)), 1);
    EXPECT_EQ(gga.SatellitesInUse, 8);

    CNMEA0183 nmea;
    nmea << wrong.c_str();
    EXPECT_EQ(nmea.Parse(), 0);
    EXPECT_EQ(nmea.LastRefusal(), ParseRefusal::kBadChecksum);
  }
  // The sky view takes every group of such a sentence, the empty ones saying nothing.
  CNMEA0183 nmea;
  nmea << tarvo_test::Checksummed("$GPGSV,1,1,01,12,45,120,40" + std::string(131072, ',')).c_str();
  ASSERT_EQ(nmea.Parse(), 1);
  ASSERT_NE(nmea.LastSkyViewCompleted(), nullptr);
  ASSERT_EQ(nmea.LastSkyViewCompleted()->Satellites.size(), 1u);
  EXPECT_EQ(nmea.LastSkyViewCompleted()->Satellites[0].Number, 12);
}

// "!" starts the encapsulation sentences, VDM and VDO, and no other.
TEST(Dispatcher, TakesTheExclamationMarkOnlyForEncapsulation) {
  struct Case {
    const char* text;
    ParseRefusal framing;
    ParseRefusal parsed;  // what Parse says after the framing
  } cases[] = {
      {"!AIVDM,1,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0*5C\r\n", ParseRefusal::kNone,
       ParseRefusal::kNone},
      {"!AIVDO,1,1,,,B39i>1000nTu;gQAlBj:wwS5kP06,0*5D\r\n", ParseRefusal::kNone,
       ParseRefusal::kNone},
      {"!AIVDM,1,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0*5C\n", ParseRefusal::kNoLineEnd,
       ParseRefusal::kNoLineEnd},
      {"!GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n",
       ParseRefusal::kNoStartCharacter, ParseRefusal::kNoStartCharacter},
      {"!PGRME,15.0,M,45.0,M,25.0,M*1C\r\n", ParseRefusal::kNoStartCharacter,
       ParseRefusal::kNoStartCharacter},
      // Framed as an encapsulation sentence, but with nothing in it.
      {"!AIVDM,\r\n", ParseRefusal::kNone, ParseRefusal::kNoData},
      {"!\r\n", ParseRefusal::kNoStartCharacter, ParseRefusal::kNoStartCharacter},
      {"!", ParseRefusal::kNoStartCharacter, ParseRefusal::kNoStartCharacter},
  };
  for (const Case& c : cases) {
    CNMEA0183 nmea;
    nmea << c.text;
    EXPECT_EQ(nmea.FramingRefusal(), c.framing) << c.text;
    EXPECT_EQ(nmea.IsGood(), c.framing == ParseRefusal::kNone ? 1 : 0) << c.text;
    EXPECT_EQ(nmea.Parse(), c.parsed == ParseRefusal::kNone ? 1 : 0) << c.text;
    EXPECT_EQ(nmea.LastRefusal(), c.parsed) << c.text;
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
            "AAM ALM APB ASD BEC BOD BWC BWR BWW DBT DCN DPT DTM FSI GBS GDA GDF GDP GGA GLA GLC "
            "GLF GLL GLP GNS GRS GSA GST GSV GTD GXA GXF GXP HCC HDG HDM HDT HSC IMA LCD MHU MSS "
            "MTA MTW MWD MWV OLN OSD P RMA RMB RMC ROT RPM RSA RSD RTE SFI STN TEP THS TRF TTM TXT "
            "VBW VDM VDO VDR VHW VLW VPW VTG VWE WCV WDC WDR WNC WPL XDR XTE XTR ZDA ZFI ZFO ZLZ "
            "ZPI ZTA ZTE ZTG ZTI ZWP ZZU ");
  EXPECT_EQ(nmea.GOADecoder.Container, nullptr);
}

TEST(Dispatcher, AbsentMnemonicsEndWithinTheStepBudget) {
  struct Case {
    const char* text;
    int comparisons;
  } cases[] = {
      {"$GPZZZ,1\r\n", 49},  // after the last entry: the lower bound stops moving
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
