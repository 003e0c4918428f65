#include <gtest/gtest.h>

#include <string>

#include "nmea/support/sentence_rows.h"
#include "tarvo/nmea/light/light_records.h"
#include "tarvo/nmea/light/nmea_sentence.h"
#include "tarvo/tarvo.h"

namespace tarvo_test {
namespace {

// A u-blox fix of 2002 that fills the decoders before each empty line.
const char* const kGga =
    "$GNGGA,083559.00,4717.11437,N,00833.91522,E,4,19,0.6,499.6,M,48.0,M,1.0,0000*5A";
const char* const kRmc =
    "$GNRMC,083559.00,A,4717.11437,N,00833.91522,E,0.004,77.52,091202,,,D,V*36";

// Lines with nothing after the address are refused as carrying no data, whatever their type
// and however many commas; the decoder of their type keeps what the last real line gave, and
// so do the description and the stream's date.
TEST(EmptySentence, IsRefusedAsCarryingNoData) {
  const std::string cases[] = {
      "$GPGGA,,,,,,,,,,,,,,*56",      // every field of GGA
      "$GPRMC,,,,,,,,,,,*67",         // every field of RMC
      "$GPGSA,,,,,,,,,,,,,,,,,*6E",   // every field of GSA
      "$GNGSA,,,,,,,,,,,,,,,,,,*5C",  // GSA with NMEA 4.10's system id
      Checksummed("$GPGGA,"),         // one empty field
      Checksummed("$GPGGA"),          // no field at all
      "$GPGGA,,,,,,,,,,,,,,\r\n",     // no checksum either
      "!AIVDM,,,,,,*57",              // an AIS envelope with nothing in it
  };
  for (std::string line : cases) {
    if (line.size() < 2 || line.substr(line.size() - 2) != "\r\n") line += "\r\n";
    SCOPED_TRACE(line);
    CNMEA0183 nmea;
    nmea << (std::string(kRmc) + "\r\n").c_str();
    ASSERT_EQ(nmea.Parse(), 1);
    nmea << (std::string(kGga) + "\r\n").c_str();
    ASSERT_EQ(nmea.Parse(), 1);
    const std::string described = nmea.PlainEnglishText;
    const auto date = nmea.LastDate();

    nmea << line.c_str();
    EXPECT_EQ(nmea.Parse(), 0);
    EXPECT_EQ(nmea.LastRefusal(), ParseRefusal::kNoData);
    EXPECT_STREQ(nmea.LastRefusalText(), "no data in any field");
    ASSERT_NE(nmea.LastDecoder(), nullptr);
    EXPECT_EQ(nmea.LastDecoder()->Mnemonic, CNMEA0183::MnemonicOf(nmea.Sentence.Field(0)));
    EXPECT_EQ(nmea.PlainEnglishText, described);
    EXPECT_EQ(nmea.LastDate(), date);
    EXPECT_EQ(nmea.GGADecoder.SatellitesInUse, 19);
    EXPECT_EQ(nmea.GGADecoder.UtcText, "083559.00");
    EXPECT_EQ(nmea.RMCDecoder.DateText, "091202");
  }
}

// One field with something in it is data: a receiver before its first fix (u-blox: quality 0,
// no satellites, DOP 99.99) still tells that. A checksum that does not match is refused for
// that first, and proprietary sentences, whose address names their kind, go to their decoder.
TEST(EmptySentence, OneFieldOrAProprietaryAddressIsEnough) {
  const struct {
    std::string line;
    ParseRefusal refusal;
  } cases[] = {
      {"$GPGGA,,,,,,0,00,99.99,,,,,,*48", ParseRefusal::kNone},
      {"$GPGGA,,,,,,,,,,,,,,1*67", ParseRefusal::kNone},
      {"$GPGGA,,,,,,,,,,,,,,*57", ParseRefusal::kBadChecksum},
      {"$PGRME,,,,,,*4D", ParseRefusal::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    CNMEA0183 nmea;
    nmea << (c.line + "\r\n").c_str();
    EXPECT_EQ(nmea.Parse(), c.refusal == ParseRefusal::kNone ? 1 : 0);
    EXPECT_EQ(nmea.LastRefusal(), c.refusal);
  }
}

// The light reader refuses the same lines and keeps the values it held.
TEST(EmptySentence, TheLightReaderRefusesItToo) {
  CGGAResponse gga;
  ASSERT_EQ(gga.Parse(CNmeaSentence(kGga)), 1);
  EXPECT_EQ(gga.Parse(CNmeaSentence("$GPGGA,,,,,,,,,,,,,,*56")), 0);
  EXPECT_EQ(gga.Parse(CNmeaSentence("$GPGGA,,,,,,,,,,,,,,")), 0);
  EXPECT_EQ(gga.FixQuality, 4);
  EXPECT_EQ(gga.SatellitesInUse, 19);
  EXPECT_EQ(gga.Parse(CNmeaSentence("$GPGGA,,,,,,0,00,99.99,,,,,,*48")), 1);
  EXPECT_EQ(gga.FixQuality, 0);

  CRMCResponse rmc;
  ASSERT_EQ(rmc.Parse(CNmeaSentence(kRmc)), 1);
  EXPECT_EQ(rmc.Parse(CNmeaSentence("$GPRMC,,,,,,,,,,,*67")), 0);
  EXPECT_EQ(rmc.Status, NMEA_TRUE);
  EXPECT_EQ(rmc.FixTime.Hour, 8);
  EXPECT_EQ(rmc.FixDate.Year, 2002);
}

}  // namespace
}  // namespace tarvo_test
