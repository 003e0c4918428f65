/*
 * Checks decoders whose fields may be absent, using a small table-driven decoder defined here,
 * together with the talker lookup and the ISO form of times. Sample lists its members with their
 * field positions, and TableDecoder does the parsing and writing from that list. An empty field
 * must become an empty optional, not a zero or a leftover.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "tarvo/nmea/core/table_decoder.h"
#include "tarvo/tarvo.h"

namespace {

using namespace tarvo::nmea;

// A decoder of three fields that may each be absent, as the newer sentences' tables have them.
class Sample : public TableDecoder<Sample> {
 public:
  Sample() : TableDecoder("XYZ") {}
  static const FieldTable<Sample>& Fields() {
    // Built on the first call and shared by all Sample objects afterwards. The numbers are field
    // positions, with 1 the first after the address.
    static const FieldTable<Sample> table{
        OptionalField(&Sample::Depth, 1, "Depth"),
        OptionalField(&Sample::Count, 2, "Count"),
        OptionalField(&Sample::Name, 3, "Name"),
    };
    return table;
  }
  std::optional<double> Depth;
  std::optional<int> Count;
  std::optional<std::string> Name;
};

CSENTENCE SentenceOf(const std::string& text) {
  CSENTENCE sentence;
  sentence = text;
  return sentence;
}

TEST(OptionalField, EmptyFieldsAreAbsentAndWrittenBackEmpty) {
  Sample sample;
  ASSERT_EQ(sample.Parse(SentenceOf("$IIXYZ,0.0,,KEEL*5E\r\n")), 1);
  EXPECT_EQ(sample.Depth, 0.0);  // a real zero is not absent
  EXPECT_FALSE(sample.Count);
  EXPECT_EQ(sample.Name, "KEEL");
  EXPECT_EQ(sample.Talker, "II");
  CSENTENCE written;
  sample.Write(written);
  // Cut at the star so that the fields are compared without the checksum.
  EXPECT_EQ(written.Text.substr(0, written.Text.find('*')), "$--XYZ,0.000,,KEEL");

  ASSERT_EQ(sample.Parse(SentenceOf("$GNXYZ,,7,*49\r\n")), 1);  // nothing stays from before
  EXPECT_FALSE(sample.Depth);
  EXPECT_EQ(sample.Count, 7);
  EXPECT_FALSE(sample.Name);
  EXPECT_EQ(sample.Talker, "GN");
}

TEST(OptionalField, TalkersOfAddresses) {
  // An ordinary address gives its first two letters, one starting with P gives P alone, and a bare
  // three-letter mnemonic gives no talker.
  for (const auto& [address, talker] : std::initializer_list<std::pair<const char*, const char*>>{
           {"GPGGA", "GP"}, {"GNRMC", "GN"}, {"AIVDM", "AI"}, {"PGRME", "P"}, {"GGA", ""}}) {
    EXPECT_EQ(RESPONSE::TalkerOf(address), talker) << address;
  }
}

TEST(UtcTime, IsoTextKeepsTheFractionItHas) {
  using namespace std::chrono;
  const UtcTime noon = sys_days{year{2024} / February / 29} + hours{12};
  EXPECT_EQ(IsoText(noon), "2024-02-29T12:00:00Z");
  // Trailing zeros are dropped: 250 milliseconds give .25, not .250.
  EXPECT_EQ(IsoText(noon + milliseconds{250}), "2024-02-29T12:00:00.25Z");
  EXPECT_EQ(IsoText(noon + microseconds{1}), "2024-02-29T12:00:00.000001Z");
}

}  // namespace
