/*
 * Turns decoders into maps from member name to text and compares those maps, so that one set of
 * checks serves samples of different decoder types. A body gets its checksum trailer, goes into a
 * fresh decoder or a dispatcher, and a visitor then walks the decoder's members into the map.
 * Refusal reasons take another path: the recording decoders share one string, so a check that
 * reads it must clear it before parsing.
 */
#include "nmea/support/decoder_samples.h"

#include <gtest/gtest.h>

#include <cctype>
#include <vector>

#include "tarvo/platform/format.h"

namespace tarvo_test {
namespace {

// Hemisphere 1 picks the first letter and 2 the second; any other value gives no letter, so such a
// position reads like "0.00000,,0.00000,".
std::string Letter(int hemisphere, const char* first, const char* second) {
  return hemisphere == 1 ? first : hemisphere == 2 ? second : "";
}

// Keeps a stack of the arrays and records being visited, whose top gives the prefix of the next
// name. For "Satellites[0].Number", BeginArray pushes "Satellites", BeginRecord takes
// "Satellites[0]" from it and pushes that, and the member then adds ".Number".
class MapVisitor : public MemberVisitor {
 public:
  explicit MapVisitor(MemberMap& map) : map_(map) {}

  void Text(const char* name, const std::string& value) override { Put(name, value); }
  void Integer(const char* name, long long value) override { Put(name, std::to_string(value)); }
  void Real(const char* name, double value) override {
    Put(name, platform::Format("%.10g", value));
  }
  void Time(const char* name, const platform::TimeValue& value) override {
    // The key is worked out once, because inside an array each call to Key moves on to the next
    // index.
    const std::string key = Key(name);
    map_[key] = value.Format("%H:%M:%S");
    map_[key + ".date"] = value.Format("%Y-%m-%d");
  }
  void Position(const char* name, const LATLONG& value) override {
    Put(name,
        platform::Format("%.5f,%s,%.5f,%s", value.Latitude.Value,
                         Letter(value.Latitude.Hemisphere, "N", "S").c_str(), value.Longitude.Value,
                         Letter(value.Longitude.Hemisphere, "E", "W").c_str()));
  }
  void Enumeration(const char* name, int, const char* enumerator) override {
    Put(name, enumerator);
  }
  void BeginArray(const char* name) override { path_.push_back({Key(name), 0, true}); }
  void EndArray() override { path_.pop_back(); }
  void BeginRecord(const char* name) override { path_.push_back({Key(name), 0, false}); }
  void EndRecord() override { path_.pop_back(); }

 private:
  struct Level {
    std::string prefix;
    int next_index;
    bool is_array;
  };

  // The full name of a member: its record's and array's names before it.
  std::string Key(const char* name) {
    if (path_.empty()) return name == nullptr ? "" : name;
    Level& level = path_.back();
    if (level.is_array) return level.prefix + "[" + std::to_string(level.next_index++) + "]";
    return level.prefix + "." + (name == nullptr ? "" : name);
  }
  void Put(const char* name, const std::string& value) { map_[Key(name)] = value; }

  MemberMap& map_;
  std::vector<Level> path_;
};

// XORs `change` into the computed checksum: 0 leaves it as it is, 1 turns its last bit over, so 57
// would become 56. The body must not hold a trailer yet.
std::string Trailer(const std::string& body, int change) {
  CSENTENCE sentence;
  sentence = body;
  return body + platform::Format("*%02X\r\n", sentence.ComputeChecksum() ^ change);
}

}  // namespace

MemberMap Members(const RESPONSE& decoder) {
  MemberMap map;
  MapVisitor visitor(map);
  decoder.VisitMembers(visitor);
  return map;
}

CSENTENCE SentenceOf(const std::string& text) {
  CSENTENCE sentence;
  sentence = text;
  return sentence;
}

std::string WithChecksum(const std::string& body) {
  return Trailer(body, 0);
}
std::string WithWrongChecksum(const std::string& body) {
  return Trailer(body, 0x01);
}

std::string& LastErrorMessage() {
  static std::string message;
  return message;
}

// Members that `expected` does not name are passed over, so a sample may list just those it cares
// about.
void ExpectMembers(const MemberMap& expected, const MemberMap& actual, const char* label) {
  for (const auto& [name, value] : expected) {
    const auto found = actual.find(name);
    if (found == actual.end()) {
      ADD_FAILURE() << label << ": no member " << name;
      continue;
    }
    EXPECT_EQ(found->second, value) << label << ": member " << name;
  }
}

void CheckSampleThroughDispatcher(const Sample& sample) {
  CNMEA0183 nmea;
  nmea << WithChecksum(sample.body).c_str();
  EXPECT_EQ(nmea.Parse(), 1) << sample.label;
  RESPONSE& decoder = sample.in_dispatcher(nmea);
  // Comparing addresses shows that the sentence reached this very decoder object of the
  // dispatcher.
  EXPECT_EQ(nmea.LastDecoder(), &decoder) << sample.label;
  EXPECT_EQ(nmea.PlainEnglishText, decoder.PlainEnglish()) << sample.label;
  ExpectMembers(sample.expected, Members(decoder), sample.label);
}

void CheckSampleDirectly(const Sample& sample) {
  std::unique_ptr<RESPONSE> decoder = sample.make();
  CSENTENCE sentence;
  sentence = WithChecksum(sample.body);
  ASSERT_EQ(decoder->Parse(sentence), 1) << sample.label;
  ExpectMembers(sample.expected, Members(*decoder), sample.label);
}

void CheckRoundTrip(const Sample& sample) {
  std::unique_ptr<RESPONSE> first = sample.make();
  CSENTENCE sentence;
  sentence = WithChecksum(sample.body);
  ASSERT_EQ(first->Parse(sentence), 1) << sample.label;
  CSENTENCE written;
  EXPECT_EQ(first->Write(written), 1);
  // Every decoder here writes the talker "--"; a proprietary sentence is written as it came.
  if (first->Mnemonic != "P") {
    EXPECT_EQ(written.Text.rfind("$--" + first->Mnemonic + ",", 0), 0u) << written.Text;
  }
  // A second decoder, so that nothing left from the first reading can stand in for a field that
  // Write dropped.
  std::unique_ptr<RESPONSE> second = sample.make();
  LastErrorMessage().clear();
  ASSERT_EQ(second->Parse(written), 1) << sample.label << ": " << written.Text;
  EXPECT_EQ(Members(*second), Members(*first)) << sample.label << ": " << written.Text;
}

void CheckWrongChecksumRefused(const Sample& sample) {
  std::unique_ptr<RESPONSE> decoder = sample.make();
  // Taken from a decoder that has read nothing: a refused sentence must leave even the initial
  // values as they are.
  const MemberMap before = Members(*decoder);
  CSENTENCE sentence;
  sentence = WithWrongChecksum(sample.body);
  LastErrorMessage().clear();
  EXPECT_EQ(decoder->Parse(sentence), 0) << sample.label;
  EXPECT_EQ(LastErrorMessage(), "Invalid Checksum") << sample.label;
  EXPECT_EQ(Members(*decoder), before) << sample.label;
}

std::string SampleName(const ::testing::TestParamInfo<Sample>& info) {
  // The index keeps names apart when labels are alike, as googletest wants them unique and made of
  // letters, digits and underscores. Label "GLL no fix" at index 3 gives "3_GLL_no_fix".
  std::string name = std::to_string(info.index) + "_";
  for (const char* c = info.param.label; *c != '\0'; ++c)
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

void CheckWrites(const std::vector<WriteCase>& cases) {
  for (const WriteCase& row : cases) {
    // Takes ownership, so a list of cases serves for one call.
    std::unique_ptr<RESPONSE> decoder(row.decoder);
    if (row.body != nullptr) {
      CSENTENCE sentence;
      sentence = WithChecksum(row.body);
      ASSERT_EQ(decoder->Parse(sentence), 1) << row.body;
    }
    CSENTENCE written;
    EXPECT_EQ(decoder->Write(written), 1);
    EXPECT_EQ(written.Text, WithChecksum(row.written));
  }
}

}  // namespace tarvo_test
