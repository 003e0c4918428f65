/*
 * Runs payloads from recorded RTCM 3 streams through DecodeMessage and compares the decoded fields
 * with known values. A payload is picked by log and message number, and Decoded checks that it
 * came out as the expected type before a test reads its fields. The DecodedMessage that the test
 * passes in owns the message, so it must outlive the reference that Decoded returns. The MSM
 * length test walks a whole log instead, and the checks of message number ranges need no payload.
 */
#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <string>
#include <vector>

#include "rtcm/support/rtcm_streams.h"
#include "tarvo/rtcm/antenna_description.h"
#include "tarvo/rtcm/decode.h"
#include "tarvo/rtcm/glonass_biases.h"
#include "tarvo/rtcm/msm_header.h"
#include "tarvo/rtcm/other_message.h"
#include "tarvo/rtcm/reference_station.h"
#include "tarvo/rtcm/text_message.h"

namespace tarvo_test {
namespace {

using namespace tarvo::rtcm;

// The payload decoded, which must be of type Message and not refused.
template <class Message>
const Message& Decoded(const Bytes& payload, DecodedMessage& decoded) {
  // Assigning here frees whatever message the caller's object held before, which is why a test
  // that decodes several payloads declares a new DecodedMessage for each.
  decoded = DecodeMessage(payload);
  // The checks here are EXPECT and ADD_FAILURE because the fatal ASSERT macros only work in
  // functions that return void. The test therefore goes on after a failure.
  EXPECT_EQ(decoded.refusal, RtcmRefusal::kNone) << RtcmRefusalText(decoded.refusal);
  const auto* message = dynamic_cast<const Message*>(decoded.message.get());
  if (!message) {
    ADD_FAILURE() << "decoded as another type: "
                  << (decoded.message ? decoded.message->PlainEnglish() : "no message");
    // A reference has to be returned even on failure. The static object outlives the call, and it
    // requires Message to be default constructible.
    static const Message empty;
    return empty;
  }
  EXPECT_EQ(message->Length, payload.size());
  return *message;
}

TEST(ReferenceStation, DecodesTheStandardsExample1005) {
  DecodedMessage decoded;
  const auto& station = Decoded<ReferenceStation>(FirstPayload("gpsd-rtcm3.log", 1005), decoded);
  EXPECT_EQ(station.MessageNumber, 1005);
  EXPECT_EQ(station.StationId, 2003);
  EXPECT_TRUE(station.Gps);
  EXPECT_FALSE(station.Glonass);
  EXPECT_FALSE(station.Galileo);
  EXPECT_FALSE(station.ReferenceStationIndicator);
  // Coordinates travel as whole steps of 0.0001 m. This X is 11141045999 steps, more than 32 bits
  // hold, and the negative Y below also checks the sign extension of the wide field.
  EXPECT_DOUBLE_EQ(station.X, 1114104.5999);
  EXPECT_DOUBLE_EQ(station.Y, -4850729.7108);
  EXPECT_DOUBLE_EQ(station.Z, 3975521.4643);
  // Alexandria, Virginia.
  const GeodeticPosition position = station.Geodetic();
  // 1e-8 degrees of latitude is about a millimetre on the ground, the same tolerance as the height
  // below.
  EXPECT_NEAR(position.latitude, 38.80475943, 1e-8);
  EXPECT_NEAR(position.longitude, -77.06477360, 1e-8);
  EXPECT_NEAR(position.height, 114.561, 1e-3);
}

TEST(ReferenceStation, Decodes1006WithItsAntennaHeight) {
  DecodedMessage decoded;
  const auto& station =
      Decoded<ReferenceStation>(FirstPayload("gpsd-rtcm3.bndm.log", 1006), decoded);
  EXPECT_EQ(station.StationId, 278);
  EXPECT_TRUE(station.Gps);
  EXPECT_TRUE(station.Glonass);
  EXPECT_DOUBLE_EQ(station.X, -2384764.7077);
  EXPECT_DOUBLE_EQ(station.Y, -3921089.1738);
  EXPECT_DOUBLE_EQ(station.Z, 4415976.0690);
  EXPECT_EQ(station.AntennaHeight, 0.0);
  // Bend, Oregon, as the file's header says.
  EXPECT_NEAR(station.Geodetic().latitude, 44.09, 0.01);
  // The place name gives only a rough position, so a hundredth of a degree, about a kilometre, is
  // enough to catch swapped axes or a wrong sign.
  EXPECT_NEAR(station.Geodetic().longitude, -121.31, 0.01);
}

// One type serves three messages that build on each other: 1007 has the antenna descriptor, 1008
// adds its serial number and 1033 adds the receiver's texts. The Has methods tell a text that the
// message lacks from one that is there but empty.
TEST(AntennaDescription, DecodesTheCountedTextsOf1007_1008And1033) {
  DecodedMessage decoded;
  const auto& bare = Decoded<AntennaDescription>(FirstPayload("gpsd-rtcm3.2.log", 1007), decoded);
  EXPECT_EQ(bare.StationId, 633);
  EXPECT_EQ(bare.Descriptor, "");
  EXPECT_FALSE(bare.HasAntennaSerial());

  DecodedMessage decoded_1008;
  const auto& antenna =
      Decoded<AntennaDescription>(FirstPayload("gpsd-rtcm3.bndm.log", 1008), decoded_1008);
  EXPECT_EQ(antenna.Descriptor, "GPPNULLANTENNA");
  EXPECT_EQ(antenna.SetupId, 0);
  // Empty here means a counted text of length zero, after which the decoder must still be in step
  // with the payload.
  EXPECT_EQ(antenna.SerialNumber, "");
  EXPECT_FALSE(antenna.HasReceiver());

  DecodedMessage decoded_1033;
  const auto& receiver =
      Decoded<AntennaDescription>(FirstPayload("gpsd-rtcm3.bndm.log", 1033), decoded_1033);
  EXPECT_EQ(receiver.StationId, 278);
  EXPECT_EQ(receiver.Descriptor, "GPPNULLANTENNA");
  EXPECT_EQ(receiver.ReceiverType, "LEICA GRX1200+GNSS");
  EXPECT_EQ(receiver.Firmware, "9.20");
  EXPECT_EQ(receiver.ReceiverSerial, "496710");

  DecodedMessage decoded_javad;
  EXPECT_EQ(Decoded<AntennaDescription>(FirstPayload("gpsd-rtcm3.2.log", 1033), decoded_javad)
                .ReceiverType,
            "JAVAD TRE_G3TH DELTA");
}

TEST(TextMessage, DecodesTheStandardsExample1029) {
  DecodedMessage decoded;
  const auto& text = Decoded<TextMessage>(FirstPayload("gpsd-rtcm3.log", 1029), decoded);
  EXPECT_EQ(text.StationId, 23);
  EXPECT_EQ(text.ModifiedJulianDay, 132);
  EXPECT_EQ(text.SecondsOfDay, 59100);
  // Characters counts code points and Text.size() counts bytes. Nine of the 21 letters here, eight
  // Cyrillic ones and the o with umlaut, take two bytes each in UTF-8, which makes 12 + 18 = 30.
  EXPECT_EQ(text.Characters, 21);
  EXPECT_EQ(text.Text,
            "UTF-8 \xD0\xBF\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB5\xD1\x80\xD0\xBA\xD0\xB0 w\xC3\xB6rter");
  EXPECT_EQ(text.Text.size(), 30u);
}

TEST(GlonassBiases, DecodesTheBiasesItsMaskNames) {
  DecodedMessage decoded;
  const auto& leica = Decoded<GlonassBiases>(FirstPayload("gpsd-rtcm3.bndm.log", 1230), decoded);
  EXPECT_FALSE(leica.Aligned);
  // All four mask bits are set, so each entry must hold a value.
  EXPECT_EQ(leica.SignalMask, 0b1111);
  for (const auto& bias : leica.Biases) {
    ASSERT_TRUE(bias);
    EXPECT_DOUBLE_EQ(*bias, -71.94);
  }
  DecodedMessage decoded_ublox;
  const auto& ublox =
      Decoded<GlonassBiases>(FirstPayload("gpsd-ublox-zed-f9t-rtcm3.log", 1230), decoded_ublox);
  EXPECT_TRUE(ublox.Aligned);
  // The highest bit stands for the first signal: 1010 gives values for L1 C/A and L2 C/A and none
  // for the two P signals. A bias of 0.0 that was sent must stay distinct from one that was not.
  EXPECT_EQ(ublox.SignalMask, 0b1010);
  EXPECT_EQ(ublox.Biases[GlonassBiases::kL1Ca], 0.0);
  EXPECT_FALSE(ublox.Biases[GlonassBiases::kL1P]);
  EXPECT_EQ(ublox.Biases[GlonassBiases::kL2Ca], 0.0);
  EXPECT_FALSE(ublox.Biases[GlonassBiases::kL2P]);
}

// An MSM7 holds after its header 36 bits per satellite and 80 per observed cell: a header read
// right predicts the frame's length to the byte.
TEST(MsmHeader, PredictsTheLengthOfRealMsm7Frames) {
  int checked = 0;
  for (const Bytes& payload : SplitInBlocks(ReadBytes(RtcmDataFile("gpsd-rtcm3.2.log"))).payloads) {
    const DecodedMessage decoded = DecodeMessage(payload);
    const auto* header = dynamic_cast<const MsmHeader*>(decoded.message.get());
    if (!header) continue;
    ASSERT_EQ(header->Kind(), 7);
    // Cells() is the width of the cell mask, satellites times signals, while the set bits of
    // CellMask are the cells observed. With 9 satellites, 2 signals and all 18 cells observed that
    // is 169 + 18 + 324 + 1440 = 1951 bits, rounded up to 244 bytes.
    const int bits =
        169 + header->Cells() + 36 * header->Satellites() + 80 * std::popcount(header->CellMask);
    EXPECT_EQ(static_cast<std::size_t>((bits + 7) / 8), payload.size()) << header->PlainEnglish();
    EXPECT_EQ(header->StationId, 633);
    ++checked;
  }
  // Other messages are skipped above, so without this count the test would pass even if no header
  // were recognised.
  EXPECT_EQ(checked, 23 + 24 + 24 + 24);
}

TEST(MsmHeader, DecodesTheConstellationEpochAndMasks) {
  DecodedMessage decoded;
  const auto& gps = Decoded<MsmHeader>(FirstPayload("gpsd-ublox-zed-f9t-rtcm3.log", 1077), decoded);
  EXPECT_EQ(gps.System(), MsmHeader::Constellation::kGps);
  // 375227001 ms into the week is a Thursday, 08:13:47 GPS time: the log's date,
  // 2019-10-17, was a Thursday.
  EXPECT_EQ(gps.EpochTime, 375227001u);
  EXPECT_TRUE(gps.MultipleMessage);
  // The highest bit is satellite 1: 0x82 gives 1 and 7, 0x2A gives 11, 13 and 15, 0xA0 gives 17
  // and 19, and 0x14 gives 28 and 30, nine in all.
  EXPECT_EQ(gps.SatelliteMask, 0x822AA01400000000u);  // satellites 1, 7, 11, ... 30
  EXPECT_EQ(gps.SignalMask, 0x40010000u);             // L1 C/A and L2C (L)
  EXPECT_EQ(gps.Satellites(), 9);
  EXPECT_EQ(gps.Signals(), 2);
  EXPECT_EQ(gps.Cells(), 18);

  const std::vector<std::pair<int, MsmHeader::Constellation>> numbers = {
      {1087, MsmHeader::Constellation::kGlonass}, {1097, MsmHeader::Constellation::kGalileo},
      {1107, MsmHeader::Constellation::kSbas},    {1117, MsmHeader::Constellation::kQzss},
      {1127, MsmHeader::Constellation::kBeiDou},  {1137, MsmHeader::Constellation::kNavic}};
  for (const auto& [number, constellation] : numbers) {
    // System() has to work from the message number alone, as nothing else in this header is set.
    MsmHeader header;
    header.MessageNumber = number;
    EXPECT_EQ(header.System(), constellation) << number;
  }
  // The last digit must be 1 to 7: 1070 and 1080 fall below a group, 1078 and 1079 above one, and
  // 1138 lies past the last group.
  for (int number : {1070, 1078, 1079, 1080, 1138, 1138, 1007})
    EXPECT_FALSE(MsmHeader::IsMsm(number)) << number;
  for (int number : {1071, 1077, 1121, 1131, 1137}) EXPECT_TRUE(MsmHeader::IsMsm(number)) << number;
}

TEST(OtherMessage, KeepsNumberLengthAndStationWhereTheTypeHasOne) {
  // DecodeMessage is called directly, and the fields are read through the pointer it gives, so
  // these checks don't depend on the concrete type.
  DecodedMessage observations = DecodeMessage(FirstPayload("gpsd-rtcm3.bndm.log", 1004));
  EXPECT_EQ(observations.refusal, RtcmRefusal::kNone);
  ASSERT_NE(observations.message, nullptr);
  EXPECT_EQ(observations.message->MessageNumber, 1004);
  EXPECT_TRUE(observations.message->HasStationId());
  EXPECT_EQ(observations.message->StationId, 278);
  EXPECT_EQ(observations.message->Length, 149u);

  DecodedMessage ephemeris = DecodeMessage(FirstPayload("gpsd-rtcm3.2.log", 1019));
  ASSERT_NE(ephemeris.message, nullptr);
  EXPECT_EQ(ephemeris.message->MessageNumber, 1019);
  EXPECT_FALSE(ephemeris.message->HasStationId());
  // Encode has to give back the payload byte for byte, including the contents that were not
  // decoded into fields.
  EXPECT_EQ(ephemeris.message->Encode(), FirstPayload("gpsd-rtcm3.2.log", 1019));

  DecodedMessage proprietary = DecodeMessage(FirstPayload("gpsd-ublox-zed-f9t-rtcm3.log", 4072));
  ASSERT_NE(proprietary.message, nullptr);
  EXPECT_FALSE(proprietary.message->HasStationId());
}

}  // namespace
}  // namespace tarvo_test
