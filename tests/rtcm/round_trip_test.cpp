/*
 * Checks that RTCM messages survive encoding and decoding, and that payloads which cannot hold
 * what they claim are refused. ExpectRoundTrip takes a filled message through Encode, EncodeFrame,
 * the splitter and DecodeMessage, then compares text dumps of the members made by MemberDump.
 * Station and Antenna build valid messages with several fields at their limits; the encoding test
 * pushes members past theirs and expects empty bytes. The refusal tests cut recorded or freshly
 * encoded payloads, or change them with WithBits, and compare the RtcmRefusal. The last tests
 * cover invalid UTF-8 and control characters, which the members keep and the readable text
 * replaces.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "rtcm/support/rtcm_streams.h"
#include "tarvo/rtcm/antenna_description.h"
#include "tarvo/rtcm/decode.h"
#include "tarvo/rtcm/frame.h"
#include "tarvo/rtcm/glonass_biases.h"
#include "tarvo/rtcm/msm_header.h"
#include "tarvo/rtcm/reference_station.h"
#include "tarvo/rtcm/text_message.h"
#include "tarvo/rtcm/utf8_text.h"

namespace tarvo_test {
namespace {

using namespace tarvo::rtcm;

// Every member a message shows, one "name=value" line each, to compare two messages whole.
class MemberDump : public RtcmFieldVisitor {
 public:
  void Integer(const char* name, long long value) override { out_ << name << "=" << value << "\n"; }
  void Number(const char* name, double value) override {
    // Seventeen significant digits tell any two different doubles apart, so equal dumps mean equal
    // values and not just values that look alike when rounded.
    out_.precision(17);
    out_ << name << "=" << value << "\n";
  }
  void Truth(const char* name, bool value) override { out_ << name << "=" << value << "\n"; }
  void Text(const char* name, const std::string& value) override {
    out_ << name << "=" << value << "\n";
  }
  void TextList(const char* name, const std::vector<std::string>& values) override {
    // One line for each element keeps the order and the number of texts in the comparison; an
    // empty list leaves no line.
    for (const std::string& value : values) out_ << name << "[]=" << value << "\n";
  }
  std::string Text() const { return out_.str(); }

 private:
  std::ostringstream out_;
};

std::string Members(const RtcmMessage& message) {
  MemberDump dump;
  message.Visit(dump);
  return dump.Text();
}

// Encode, frame, split in blocks of a few sizes, decode: the members come back as they were,
// with the length of the payload they were sent in.
void ExpectRoundTrip(RtcmMessage& message) {
  // The trace names the message in each failure below. An ASSERT here ends this helper and not the
  // calling test, which goes on with its next message.
  SCOPED_TRACE(message.PlainEnglish());
  const Bytes payload = message.Encode();
  ASSERT_FALSE(payload.empty());
  // Decoding fills in Length from the payload, so the original gets the same value before the two
  // are compared.
  message.Length = payload.size();
  // The 0xD3 ahead of the frame is a false preamble: the splitter has to give it up and still find
  // the real one right behind it. The 0xD3 at the end begins a frame that never completes and must
  // not become a payload.
  const Bytes stream = Join({Bytes{'x', 0xD3}, EncodeFrame(payload), Bytes{0xD3}});
  // 0 feeds the whole stream at once, 1 breaks it between all bytes, and 2 and 7 put the breaks at
  // other places in the header, payload and CRC.
  for (std::size_t block : {0u, 1u, 2u, 7u}) {
    const SplitResult split = SplitInBlocks(stream, block);
    ASSERT_EQ(split.payloads.size(), 1u);
    const DecodedMessage decoded = DecodeMessage(split.payloads[0]);
    ASSERT_EQ(decoded.refusal, RtcmRefusal::kNone);
    ASSERT_NE(decoded.message, nullptr);
    const RtcmMessage& decoded_message = *decoded.message;
    // typeid of a reference to a polymorphic object gives its dynamic type, so this compares the
    // concrete message classes, not RtcmMessage with itself.
    EXPECT_EQ(typeid(decoded_message), typeid(message));
    EXPECT_EQ(decoded.message->Length, payload.size());
    EXPECT_EQ(Members(*decoded.message), Members(message));
    // Encoding the decoded message again must give the same bytes, which also catches a difference
    // that the member dump does not show.
    EXPECT_EQ(decoded.message->Encode(), payload);
  }
}

// Builds a message for 1005 or 1006 with fields at their limits: 4095 fills the 12 bits of the
// station id, and 63 the 6 bits of the year. Positions count in steps of 0.0001 m, so the signed
// 38-bit range ends at -2^37 = -137438953472 and 2^37 - 1 steps. The height of 6.5535 m is 65535
// steps, the most 16 bits hold.
ReferenceStation Station(int number) {
  ReferenceStation station;
  station.MessageNumber = number;
  station.StationId = 4095;
  station.ItrfYear = 63;
  station.Gps = true;
  station.Galileo = true;
  station.ReferenceStationIndicator = true;
  station.SingleReceiverOscillator = true;
  station.QuarterCycle = 2;
  station.X = 2884572.9071;
  station.Y = -13743895.3472;  // the most negative a 38-bit field holds
  station.Z = 13743895.3471;   // and the most positive
  station.AntennaHeight = 6.5535;
  return station;
}

// Covers the edges of the counted texts: an empty firmware, and a receiver serial of 255 bytes,
// the most an 8-bit count can give. The same members serve 1007, 1008 and 1033.
AntennaDescription Antenna(int number) {
  AntennaDescription antenna;
  antenna.MessageNumber = number;
  antenna.StationId = 17;
  antenna.Descriptor = "TRM59800.00     SCIS";
  antenna.SetupId = 255;
  antenna.SerialNumber = "5000118890";
  antenna.ReceiverType = "TARVO S1";
  antenna.Firmware = "";
  antenna.ReceiverSerial = std::string(255, 'S');
  return antenna;
}

TEST(RoundTrip, EveryDecodedTypeComesBackAsItWasEncoded) {
  for (int number : {1005, 1006}) {
    ReferenceStation station = Station(number);
    ExpectRoundTrip(station);
  }
  for (int number : {1007, 1008, 1033}) {
    AntennaDescription antenna = Antenna(number);
    ExpectRoundTrip(antenna);
  }

  TextMessage text;
  text.MessageNumber = 1029;
  text.StationId = 23;
  text.ModifiedJulianDay = 65535;
  text.SecondsOfDay = 86399;
  text.SetText("Tukiasema \xE2\x80\x94 \xF0\x9F\x9B\xB0 ok");
  // Characters counts code points, not bytes: the dash takes three bytes and the satellite sign
  // four, so the 21 bytes of this text make 16 characters.
  EXPECT_EQ(text.Characters, 16);
  ExpectRoundTrip(text);

  GlonassBiases biases;
  biases.MessageNumber = 1230;
  biases.StationId = 1;
  biases.Aligned = true;
  // The highest of the four mask bits belongs to Biases[0] and the lowest to Biases[3], so 0b1001
  // goes with values in the first and last places and none between. In steps of 0.02 m, 655.34 is
  // 32767, the top of a signed 16-bit field.
  biases.SignalMask = 0b1001;
  biases.Biases = {-71.94, std::nullopt, std::nullopt, 655.34};
  ExpectRoundTrip(biases);

  MsmHeader msm;
  msm.MessageNumber = 1124;
  msm.StationId = 3000;
  msm.EpochTime = (1u << 30) - 1;
  msm.MultipleMessage = true;
  msm.IssueOfDataStation = 7;
  msm.ClockSteering = 1;
  msm.ExternalClock = 3;
  msm.DivergenceFreeSmoothing = true;
  msm.SmoothingInterval = 5;
  msm.SatelliteMask = 0x8000'0000'0000'00FFu;  // 9 satellites
  msm.SignalMask = 0x4000'0001u;               // 2 signals
  // The cell mask has one bit for each pair of satellite and signal, here 9 * 2 = 18 bits. 0x2FFFF
  // sets 17 of them and leaves one clear, so an unobserved cell is part of the trip too.
  msm.CellMask = 0x2FFFFu;
  ExpectRoundTrip(msm);
}

// MSM frames cut short after their header, with a CRC that holds (made with the library's own
// writer): 32 bytes of data for 64 observed cells are no observation set, whatever the kind.
// Each is refused as too short for its observations and shown only as a message of its number;
// a frame one byte short of its masks' length is refused the same way, the whole one decodes.
TEST(Refusal, AnMsmFrameTooShortForItsObservationsIsRefused) {
  for (int number : {1074, 1077, 1084, 1127}) {
    SCOPED_TRACE(number);
    MsmHeader msm;
    msm.MessageNumber = number;
    msm.StationId = 633;
    msm.SatelliteMask = 0xFF00'0000'0000'0000u;  // 8 satellites
    msm.SignalMask = 0xFF00'0000u;               // 8 signals
    msm.CellMask = ~std::uint64_t{0};            // every one of the 64 cells observed
    const Bytes whole = msm.Encode();
    // PayloadBits counts the observations the masks call for as well as the header, and Encode
    // fills that whole length, rounded up to bytes.
    ASSERT_EQ(whole.size(), (msm.PayloadBits() + 7) / 8);
    // The header up to the signal mask takes 169 bits and the cell mask 8 * 8 = 64 more; adding 7
    // before dividing rounds 233 bits up to 30 bytes. The shorter cut is thus 62 bytes long.
    const std::size_t header_bytes = (169 + 64 + 7) / 8;
    for (const std::size_t length : {header_bytes + 32, whole.size() - 1}) {
      const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
      // EncodeFrame computes the CRC over the cut payload, so the splitter accepts the frame and
      // the refusal must come from DecodeMessage.
      const SplitResult split = SplitInBlocks(EncodeFrame(cut));
      ASSERT_EQ(split.payloads.size(), 1u);
      const DecodedMessage decoded = DecodeMessage(split.payloads[0]);
      EXPECT_EQ(decoded.refusal, RtcmRefusal::kObservationsTooShort) << length;
      // The message must not be an MsmHeader, since its masks would promise observations that are
      // not there. The number and length are still available.
      EXPECT_EQ(dynamic_cast<const MsmHeader*>(decoded.message.get()), nullptr);
      EXPECT_EQ(decoded.message->MessageNumber, number);
      EXPECT_EQ(decoded.message->Length, length);
    }
    const DecodedMessage decoded = DecodeMessage(whole);
    EXPECT_EQ(decoded.refusal, RtcmRefusal::kNone);
    EXPECT_NE(dynamic_cast<const MsmHeader*>(decoded.message.get()), nullptr);
  }
  EXPECT_STREQ(RtcmRefusalText(RtcmRefusal::kObservationsTooShort),
               "the payload ends before the observations its masks call for");
}

TEST(RoundTrip, AMemberItsFieldCannotHoldIsNotEncoded) {
  // The lambdas each make a message with a value out of range and return what Encode gives; empty
  // bytes mean it refused. Nothing may be clipped or wrapped to fit.
  const std::vector<std::pair<const char*, std::function<Bytes()>>> cases = {
      {"X past 38 bits",
       [] {
         auto s = Station(1005);
         // This is 137438953473 steps of 0.0001 m, past the largest value, 137438953471.
         s.X = 13743895.3473;
         return s.Encode();
       }},
      {"negative antenna height",
       [] {
         auto s = Station(1006);
         s.AntennaHeight = -1;
         return s.Encode();
       }},
      {"station id past 12 bits",
       [] {
         auto s = Station(1005);
         s.StationId = 4096;
         return s.Encode();
       }},
      {"a position that is no number",
       [] {
         auto s = Station(1005);
         s.Z = std::numeric_limits<double>::quiet_NaN();
         return s.Encode();
       }},
      {"a descriptor of 256 bytes",
       [] {
         auto a = Antenna(1008);
         a.Descriptor = std::string(256, 'A');
         return a.Encode();
       }},
      {"texts longer than a frame",
       [] {
         auto a = Antenna(1033);
         // Each text fits its own 8-bit count, but 4 * 250 bytes and the 255 of the receiver
         // serial make 1255, more than the 1023 that the frame's 10-bit length can give.
         a.Descriptor = a.SerialNumber = a.ReceiverType = a.Firmware = std::string(250, 'A');
         return a.Encode();
       }},
      {"a bias past 16 bits",
       [] {
         GlonassBiases b;
         b.MessageNumber = 1230;
         b.SignalMask = 0b1000;
         // 655.36 / 0.02 = 32768, one more than a signed 16-bit field holds.
         b.Biases[0] = 655.36;
         return b.Encode();
       }},
      {"more than 64 cells",
       [] {
         MsmHeader m;
         m.MessageNumber = 1077;
         // 16 satellites and 5 signals make 80 cells, over the limit of 64 bits for the cell mask.
         m.SatelliteMask = 0xFFFF;
         m.SignalMask = 0x1F;
         return m.Encode();
       }},
  };
  for (const auto& [name, encode] : cases) EXPECT_TRUE(encode().empty()) << name;
}

// Sets or clears count bits in a copy of the payload, counting bit 0 as the top bit of byte 0, the
// order RTCM fields are packed in. Bit 73 is in byte 73 / 8 = 9 with mask 0x80 >> 1 = 0x40. The
// range must lie inside the payload, as nothing checks it.
Bytes WithBits(Bytes payload, std::size_t first_bit, std::size_t count, bool value) {
  for (std::size_t bit = first_bit; bit < first_bit + count; ++bit) {
    const auto mask = static_cast<std::uint8_t>(0x80 >> (bit % 8));
    payload[bit / 8] = value ? (payload[bit / 8] | mask) : (payload[bit / 8] & ~mask);
  }
  return payload;
}

// Every decoded type cut short at every length, and frames whose counts or masks claim more
// than they hold: each gets a defined refusal and still shows its number and length.
TEST(Refusal, TruncatedAndMalformedPayloadsAreRefused) {
  struct Source {
    const char* file;
    int number;
  };
  for (const Source& source : std::vector<Source>{{"gpsd-rtcm3.log", 1005},
                                                  {"gpsd-rtcm3.bndm.log", 1006},
                                                  {"gpsd-rtcm3.2.log", 1007},
                                                  {"gpsd-rtcm3.bndm.log", 1008},
                                                  {"gpsd-rtcm3.bndm.log", 1033},
                                                  {"gpsd-rtcm3.log", 1029},
                                                  {"gpsd-rtcm3.bndm.log", 1230},
                                                  {"gpsd-rtcm3.2.log", 1077}}) {
    const Bytes payload = FirstPayload(source.file, source.number);
    // An MSM too, though its observations are not decoded: they must all be there.
    const std::size_t needed = payload.size();
    // Length 0 is included, so DecodeMessage also gets an empty payload. The loop stops one byte
    // before the full payload, which is decoded after it as the counterpart that must be accepted.
    for (std::size_t length = 0; length < needed; ++length) {
      const Bytes cut(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(length));
      const DecodedMessage decoded = DecodeMessage(cut);
      EXPECT_NE(decoded.refusal, RtcmRefusal::kNone) << source.number << " cut to " << length;
      ASSERT_NE(decoded.message, nullptr);
      EXPECT_EQ(decoded.message->Length, length);
      // The message number takes 12 bits, so it can be read from two bytes on; below that it stays
      // 0.
      EXPECT_EQ(decoded.message->MessageNumber, length >= 2 ? source.number : 0);
      EXPECT_FALSE(decoded.message->PlainEnglish().empty());
    }
    EXPECT_EQ(
        DecodeMessage(Bytes(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(needed)))
            .refusal,
        RtcmRefusal::kNone)
        << source.number;
  }

  const Bytes msm = FirstPayload("gpsd-rtcm3.2.log", 1077);
  struct Case {
    const char* name;
    Bytes payload;
    RtcmRefusal refusal;
  };
  // The satellite mask begins at bit 73 and the signal mask at 73 + 64 = 137, ending at bit 168.
  // Setting all 96 bits claims 64 * 32 = 2048 cells. In the second case 22 bytes are 176 bits,
  // which leaves 7 after the 169 of the header, while 8 * 8 cells need 64. The text cases set an
  // 8-bit count to 255: at bit 64 in 1029, at bit 24 in 1033, and in 1008 behind a descriptor of
  // 14 bytes and the setup id, at bit 152.
  const std::vector<Case> cases = {
      {"every satellite and signal", WithBits(msm, 73, 96, true), RtcmRefusal::kCellMaskTooLarge},
      {"64 cells in a frame with room for 7 bits after the header",
       WithBits(
           WithBits(WithBits(Bytes(msm.begin(), msm.begin() + 22), 73, 96, false), 73, 8, true),
           137, 8, true),
       RtcmRefusal::kCellMaskTooLarge},
      {"a text count past the frame", WithBits(FirstPayload("gpsd-rtcm3.log", 1029), 64, 8, true),
       RtcmRefusal::kTooShort},
      {"a descriptor count past the frame",
       WithBits(FirstPayload("gpsd-rtcm3.bndm.log", 1033), 24, 8, true), RtcmRefusal::kTooShort},
      {"a serial count past the frame",
       WithBits(FirstPayload("gpsd-rtcm3.bndm.log", 1008), 24 + 8 + 14 * 8 + 8, 8, true),
       RtcmRefusal::kTooShort},
  };
  for (const Case& test : cases) {
    const DecodedMessage decoded = DecodeMessage(test.payload);
    EXPECT_EQ(decoded.refusal, test.refusal) << test.name;
    ASSERT_NE(decoded.message, nullptr) << test.name;
    EXPECT_EQ(decoded.message->Length, test.payload.size()) << test.name;
  }
}

TEST(ReadableText, ReplacesEachByteOfInvalidUtf8) {
  // U+FFFD in UTF-8. One is expected for each invalid byte, not one for each broken sequence, so
  // the three bytes of a surrogate give three.
  const std::string replacement = "\xEF\xBF\xBD";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain", "plain"},
      {"\xC3\xB6\xE2\x82\xAC\xF0\x9F\x9B\xB0", "\xC3\xB6\xE2\x82\xAC\xF0\x9F\x9B\xB0"},
      {"a\x80z", "a" + replacement + "z"},                        // stray continuation
      {"\xC0\xAF", replacement + replacement},                    // overlong "/"
      {"\xED\xA0\x80", replacement + replacement + replacement},  // a surrogate
      {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},  // past U+10FFFF
      {"ok\xE2\x82", "ok" + replacement + replacement},  // cut short at the end
      {std::string("\0x", 2), std::string("\0x", 2)},
  };
  for (const auto& [bytes, readable] : cases) {
    EXPECT_EQ(ReadableText(bytes), readable);
    // The count of the raw bytes has to match that of the readable text, so an invalid byte counts
    // as one character.
    EXPECT_EQ(CharacterCount(bytes), CharacterCount(readable));
  }

  // A 1029 of bytes that are no UTF-8 decodes; its text keeps the bytes, shown replaced.
  TextMessage text;
  text.MessageNumber = 1029;
  // Set directly, without SetText, so that the encoder gets the invalid bytes as they are.
  text.Text = "\xFF\xFE";
  const DecodedMessage decoded = DecodeMessage(text.Encode());
  ASSERT_EQ(decoded.refusal, RtcmRefusal::kNone);
  ASSERT_NE(decoded.message, nullptr);
  EXPECT_EQ(dynamic_cast<const TextMessage&>(*decoded.message).Text, "\xFF\xFE");
  EXPECT_NE(decoded.message->PlainEnglish().find(replacement + replacement), std::string::npos);
}

TEST(RtcmText, ControlCharactersAreEscapedInThePlainEnglishAndKeptInTheMembers) {
  const std::string hostile = "\x1B]0;x\x07\x1B[2J\xC2\x9B";  // and a C1 CSI in UTF-8
  const std::string shown = "\\x1B]0;x\\x07\\x1B[2J\\u009B";
  TextMessage text;
  text.MessageNumber = 1029;
  text.SetText(hostile);
  AntennaDescription antenna = Antenna(1033);
  antenna.Descriptor = hostile;
  antenna.ReceiverType = hostile;
  // Both kinds of message with free text take the same path; the pointers refer to the locals
  // above and own nothing.
  for (const RtcmMessage* message : std::initializer_list<const RtcmMessage*>{&text, &antenna}) {
    const DecodedMessage decoded = DecodeMessage(message->Encode());
    ASSERT_NE(decoded.message, nullptr);
    const std::string english = decoded.message->PlainEnglish();
    EXPECT_NE(english.find("\"" + shown + "\""), std::string::npos) << english;
    EXPECT_EQ(english.find('\x1B'), std::string::npos) << english;
  }
  EXPECT_EQ(dynamic_cast<const TextMessage&>(*DecodeMessage(text.Encode()).message).Text, hostile);
}

}  // namespace
}  // namespace tarvo_test
