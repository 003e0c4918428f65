/*
 * Runs the lines of a sentence table through decoders and compares what comes out: members as a
 * map of texts, the written line, and the refusal reasons. Lines go in with CR LF added, either to
 * a decoder made by the row or to a new dispatcher, and a visitor turns the decoder's members into
 * the map. Each recording decoder holds its own list of refusals, so a fresh decoder starts with
 * an empty one. Checks that compare two readings of a clock time run inside OnOneLocalDay, which
 * may repeat them.
 */
#include "nmea/support/sentence_rows.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <vector>

#include "nmea/support/one_local_day.h"
#include "tarvo/platform/format.h"

namespace tarvo_test {
namespace {

// Any value but 1 and 2 gives no letter, which leaves that place between the commas empty.
std::string Letter(int hemisphere, const char* first, const char* second) {
  return hemisphere == 1 ? first : hemisphere == 2 ? second : "";
}

// Builds full member names from a stack with one level for each open array or record. Begin and
// End calls must pair up, or later members get the wrong prefix.
class MapVisitor : public MemberVisitor {
 public:
  explicit MapVisitor(MemberMap& map) : map_(map) {}

  void Text(const char* name, const std::string& value) override { Put(name, value); }
  void Integer(const char* name, long long value) override { Put(name, std::to_string(value)); }
  void Real(const char* name, double value) override {
    // Ten significant digits without trailing zeros: 545.40 becomes "545.4", and rounding noise
    // far down in the double does not show.
    Put(name, platform::Format("%.10g", value));
  }
  void Time(const char* name, const platform::TimeValue& value) override {
    // Both entries need the same key, and a second call to Key inside an array would give the next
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
  // The number is dropped, so expectations name the enumerator.
  void Enumeration(const char* name, int, const char* enumerator) override {
    Put(name, enumerator);
  }
  void Utc(const char* name, tarvo::nmea::UtcTime value) override {
    Put(name, tarvo::nmea::IsoText(value));
  }
  // An empty member still gets an entry, which tells it apart from a member the decoder does not
  // have.
  void Absent(const char* name) override { Put(name, "(absent)"); }
  // Key is evaluated before the push, so the new prefix is built from the enclosing level.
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
    // Elements are named by position and their own name is ignored: two records in "Satellites"
    // become "Satellites[0]" and "Satellites[1]".
    if (level.is_array) return level.prefix + "[" + std::to_string(level.next_index++) + "]";
    return level.prefix + "." + (name == nullptr ? "" : name);
  }
  void Put(const char* name, const std::string& value) { map_[Key(name)] = value; }

  MemberMap& map_;
  std::vector<Level> path_;
};

// The cast goes sideways from RESPONSE to the other base of Recording, and throws std::bad_cast
// for a decoder that is not a RefusalLog. The list belongs to the decoder and lives no longer than
// it does.
const std::vector<std::string>& RefusalsOf(const RESPONSE& decoder) {
  return dynamic_cast<const RefusalLog&>(decoder).messages;
}

std::string LineOf(const SentenceRow& row) {
  return row.sent + "\r\n";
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

// The sum is the XOR of the characters after the '$', hence the start at index 1. For "$A,B" it is
// 41 ^ 2C ^ 42 = 2F in hex, giving "$A,B*2F". The cast to unsigned char keeps a negative char from
// setting bits above the two digits.
std::string Checksummed(const std::string& body) {
  unsigned sum = 0;
  for (std::size_t i = 1; i < body.size(); ++i) sum ^= static_cast<unsigned char>(body[i]);
  char trailer[8];
  std::snprintf(trailer, sizeof trailer, "*%02X\r\n", sum);
  return body + trailer;
}

// The line must hold '*' and two hex digits; what follows them is replaced by CR LF, so it may
// come with or without a line end. "*5E" becomes "*5F".
std::string WithWrongChecksum(const std::string& line) {
  const std::size_t star = line.rfind('*');
  const unsigned stated = std::stoul(line.substr(star + 1, 2), nullptr, 16);
  char digits[4];
  std::snprintf(digits, sizeof digits, "%02X", stated ^ 0x01u);
  return line.substr(0, star + 1) + digits + "\r\n";
}

std::string WithoutChecksum(const std::string& line) {
  return line.substr(0, line.rfind('*')) + "\r\n";
}

std::string WrittenBy(RESPONSE& decoder) {
  CSENTENCE sentence;
  decoder.Write(sentence);
  return sentence.Text;
}

std::string Described(const std::string& line) {
  CNMEA0183 nmea;
  nmea << (line + "\r\n").c_str();
  // A fatal assertion cannot be used in a function that returns a value, so after a failure the
  // text is still returned.
  EXPECT_EQ(nmea.Parse(), 1) << line;
  return nmea.PlainEnglishText;
}

platform::TimeValue TodayAt(int hour, int minute, int second) {
  // std::tm counts years from 1900 and months from 0: March 2025 is held as 125 and 2.
  const std::tm today = platform::TimeValue::Now().Local();
  return platform::TimeValue::FromLocal(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday, hour,
                                        minute, second);
}

void ExpectMembers(const MemberMap& expected, const MemberMap& actual) {
  for (const auto& [name, value] : expected) {
    const auto found = actual.find(name);
    if (found == actual.end()) {
      ADD_FAILURE() << "no member " << name;
      continue;
    }
    EXPECT_EQ(found->second, value) << "member " << name;
  }
}

void CheckDirectly(const SentenceRow& row) {
  SCOPED_TRACE(row.sent);
  std::unique_ptr<RESPONSE> decoder = row.make();
  ASSERT_EQ(decoder->Parse(SentenceOf(LineOf(row))), 1);
  EXPECT_TRUE(RefusalsOf(*decoder).empty());
  EXPECT_EQ(decoder->Mnemonic, row.mnemonic);
  ExpectMembers(row.expected, Members(*decoder));
  if (!row.written.empty()) {
    CSENTENCE written;
    EXPECT_EQ(decoder->Write(written), 1);
    EXPECT_EQ(written.Text, row.written + "\r\n");
  }
}

void CheckThroughDispatcher(const SentenceRow& row) {
  SCOPED_TRACE(row.sent);
  // Two readings of a clock time made a moment apart: both on one day.
  OnOneLocalDay([&] {
    // Made inside the check, so that a repeated run starts from new decoders.
    std::unique_ptr<RESPONSE> direct = row.make();
    ASSERT_EQ(direct->Parse(SentenceOf(LineOf(row))), 1);

    // A new dispatcher has seen no dated sentence, so a line with only a time has no UTC moment
    // here either, just as in the direct decoder.
    CNMEA0183 nmea;
    nmea << LineOf(row).c_str();
    EXPECT_EQ(nmea.Parse(), 1);
    RESPONSE& owned = row.in_dispatcher(nmea);
    EXPECT_EQ(nmea.LastDecoder(), &owned);
    EXPECT_EQ(owned.Mnemonic, row.mnemonic);
    EXPECT_EQ(owned.Container, &nmea);
    // Whole maps are compared, so members the row does not list count too.
    EXPECT_EQ(Members(owned), Members(*direct));
    EXPECT_EQ(nmea.PlainEnglishText, owned.PlainEnglish());
    EXPECT_EQ(WrittenBy(owned), WrittenBy(*direct));
  });
}

void CheckRoundTrip(const SentenceRow& row) {
  SCOPED_TRACE(row.sent);
  // Two readings of a clock time made a moment apart: both on one day.
  OnOneLocalDay([&] {
    std::unique_ptr<RESPONSE> first = row.make();
    ASSERT_EQ(first->Parse(SentenceOf(LineOf(row))), 1);
    CSENTENCE written;
    EXPECT_EQ(first->Write(written), 1);
    // The written address field ends in the decoder's mnemonic, after a talker of two letters
    // ("--" for most); a proprietary sentence is written as it came.
    if (first->Mnemonic != "P") {
      // Skips the two talker letters: "--GLL" leaves "GLL".
      EXPECT_EQ(written.Field(0).substr(2), first->Mnemonic) << written.Text;
    }
    std::unique_ptr<RESPONSE> second = row.make();
    ASSERT_EQ(second->Parse(written), 1) << written.Text;
    EXPECT_TRUE(RefusalsOf(*second).empty());
    EXPECT_EQ(Members(*second), Members(*first)) << written.Text;
  });
}

void CheckGuard(const SentenceRow& row) {
  SCOPED_TRACE(row.sent);
  std::unique_ptr<RESPONSE> decoder = row.make();
  ASSERT_EQ(decoder->Parse(SentenceOf(LineOf(row))), 1);
  const MemberMap members = Members(*decoder);

  std::unique_ptr<RESPONSE> wrong = row.make();
  const CSENTENCE wrong_line = SentenceOf(WithWrongChecksum(row.sent));
  if (row.guard == Guard::kNone) {
    EXPECT_EQ(wrong->Parse(wrong_line), 1);
    EXPECT_TRUE(RefusalsOf(*wrong).empty());
  } else {
    // Refused, and the decoder keeps the members of the sentence before.
    EXPECT_EQ(decoder->Parse(wrong_line), 0);
    // Comparing the whole list also shows that the reason was given just once.
    EXPECT_EQ(RefusalsOf(*decoder), std::vector<std::string>{"Invalid Checksum"});
    EXPECT_EQ(Members(*decoder), members);
    // A sentence of the type with every field empty is judged the same way.
    EXPECT_EQ(
        wrong->Parse(SentenceOf(WithWrongChecksum(Checksummed("$--" + row.mnemonic + ",,,,,,")))),
        0);
    EXPECT_EQ(RefusalsOf(*wrong), std::vector<std::string>{"Invalid Checksum"});
  }

  std::unique_ptr<RESPONSE> missing = row.make();
  const CSENTENCE missing_line = SentenceOf(WithoutChecksum(row.sent));
  if (row.guard == Guard::kStrict) {
    EXPECT_EQ(missing->Parse(missing_line), 0);
    EXPECT_EQ(RefusalsOf(*missing), std::vector<std::string>{"Missing Checksum"});
  } else {
    EXPECT_EQ(missing->Parse(missing_line), 1);
    EXPECT_TRUE(RefusalsOf(*missing).empty());
  }
}

std::string RowName(const ::testing::TestParamInfo<SentenceRow>& info) {
  std::string name = std::to_string(info.index) + "_";
  // Takes the address field between '$' and the first comma: in "$GPRMC,..." the comma is at 6, so
  // five characters are taken and row 0 is named "0_GPRMC".
  for (const char c : info.param.sent.substr(1, info.param.sent.find(',') - 1))
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

void CheckWrites(const std::vector<WriteCase>& cases) {
  for (const WriteCase& row : cases) {
    // The decoder is deleted at the end of its turn, so the same list cannot be passed in twice.
    std::unique_ptr<RESPONSE> decoder(row.decoder);
    if (row.line != nullptr) {
      ASSERT_EQ(decoder->Parse(SentenceOf(std::string(row.line) + "\r\n")), 1) << row.line;
    }
    CSENTENCE written;
    EXPECT_EQ(decoder->Write(written), 1);
    EXPECT_EQ(written.Text, std::string(row.written) + "\r\n");
  }
}

}  // namespace tarvo_test
