/*
 * Checks VDM and VDO as sentences only: the fragment numbers, message id, channel, payload and
 * fill bits are read, with the payload kept as raw characters and not decoded. The rows go through
 * the shared SentenceRowTest, and one more test checks the wording of the description.
 */
#include <gtest/gtest.h>

#include "nmea/support/sentence_rows.h"
#include "tarvo/tarvo.h"

namespace tarvo_test {
namespace {

// VDM and VDO lines from the AIVDM/AIVDO protocol notes that gpsd publishes and from gpsd's
// test logs.
std::vector<SentenceRow> AisEnvelopeRows() {
  // A row need not name every member: the one for fragment 2 of 2 leaves out the channel and
  // payload. An empty field is expected as "(absent)", not as an empty text or a zero.
  return {
      Row(&CNMEA0183::VDMDecoder, "!AIVDM,1,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0*5C",
          {{"FragmentCount", "1"},
           {"FragmentNumber", "1"},
           {"MessageId", "(absent)"},
           {"Channel", "B"},
           {"Payload", "177KQJ5000G?tO`K>RA1wUbN0TKH"},
           {"FillBits", "0"}},
          "!AIVDM,1,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0*5C"),
      // A message in two fragments that share message id 3; the last pads 2 bits.
      Row(&CNMEA0183::VDMDecoder,
          "!AIVDM,2,1,3,B,55P5TL01VIaAL@7WKO@mBplU@<PDhh000000001S;AJ::4A80?4i@E53,0*3E",
          {{"FragmentCount", "2"},
           {"FragmentNumber", "1"},
           {"MessageId", "3"},
           {"Payload", "55P5TL01VIaAL@7WKO@mBplU@<PDhh000000001S;AJ::4A80?4i@E53"}},
          "!AIVDM,2,1,3,B,55P5TL01VIaAL@7WKO@mBplU@<PDhh000000001S;AJ::4A80?4i@E53,0*3E"),
      Row(&CNMEA0183::VDMDecoder, "!AIVDM,2,2,3,B,1@0000000000000,2*55",
          {{"FragmentNumber", "2"}, {"MessageId", "3"}, {"FillBits", "2"}}),
      Row(&CNMEA0183::VDMDecoder, "!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A",
          {{"Channel", "A"}, {"Payload", "15RTgt0PAso;90TKcjM8h6g208CQ"}}),
      // The own vessel's reports, without a channel.
      Row(&CNMEA0183::VDODecoder, "!AIVDO,1,1,,,B39i>1000nTu;gQAlBj:wwS5kP06,0*5D",
          {{"FragmentCount", "1"},
           {"MessageId", "(absent)"},
           {"Channel", "(absent)"},
           {"Payload", "B39i>1000nTu;gQAlBj:wwS5kP06"},
           {"FillBits", "0"}},
          "!AIVDO,1,1,,,B39i>1000nTu;gQAlBj:wwS5kP06,0*5D"),
      Row(&CNMEA0183::VDODecoder, "!AIVDO,1,1,,,B>qc:003wk?8mP=18D3Q3wgTiT;T,0*13",
          {{"Payload", "B>qc:003wk?8mP=18D3Q3wgTiT;T"}}),
      Row(&CNMEA0183::VDODecoder, "!AIVDO,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*48",
          {{"Channel", "A"}}),
  };
}

// The test bodies are SentenceRowTest's own; googletest needs the names that RowName gives to be
// unique within this suite.
INSTANTIATE_TEST_SUITE_P(AisEnvelope, SentenceRowTest, ::testing::ValuesIn(AisEnvelopeRows()),
                         RowName);

// The second line has no message id and no channel, and the text then drops both phrases instead
// of naming an empty value. The length counts payload characters, not bits: 28 characters are 168
// bits.
TEST(AisEnvelope, DescribesTheFragment) {
  EXPECT_EQ(
      Described("!AIVDM,2,1,3,B,55P5TL01VIaAL@7WKO@mBplU@<PDhh000000001S;AJ::4A80?4i@E53,0*3E"),
      "An AIS message was received: fragment 1 of 2 (message 3) on channel B, 56 characters "
      "of payload, 0 fill bits.");
  EXPECT_EQ(Described("!AIVDO,1,1,,,B39i>1000nTu;gQAlBj:wwS5kP06,0*5D"),
            "Your own vessel's AIS message: fragment 1 of 1, 28 characters of payload, 0 fill "
            "bits.");
}

}  // namespace
}  // namespace tarvo_test
