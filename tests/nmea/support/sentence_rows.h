#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tarvo/tarvo.h"

// The one table form of the sentence tests: a row is a sentence as a receiver sends it, its
// checksum written out in the text, and the members its decoder must give.
namespace tarvo_test {

// A decoder's members by name, each as text: "Position" -> "4807.03800,N,1131.00000,E",
// arrays and records as "Satellites[0].Number". Times give two entries: "FixTime" (the
// clock, %H:%M:%S) and "FixTime.date" (%Y-%m-%d), both in local time.
using MemberMap = std::map<std::string, std::string>;
MemberMap Members(const RESPONSE& decoder);

// A sentence holding exactly the given text.
CSENTENCE SentenceOf(const std::string& text);

// For sentences a test builds from parts: the body ("$GPGLL,...") with its checksum trailer
// and CR LF. The checksum is worked out here, apart from the library's own routine, so that a
// fault in that routine cannot hide on both sides of a check. Fixed sentences are written out
// with their checksum instead.
std::string Checksummed(const std::string& body);
// A line ("...*hh") with the last bit of its checksum turned over: a checksum that does not fit.
std::string WithWrongChecksum(const std::string& line);
// A line without its "*hh", ending in CR LF.
std::string WithoutChecksum(const std::string& line);

// What the decoder writes, trailer included.
std::string WrittenBy(RESPONSE& decoder);
// The plain-English text the dispatcher keeps after taking the line.
std::string Described(const std::string& line);
// Today at the given local clock time.
platform::TimeValue TodayAt(int hour, int minute, int second);

// The reasons a decoder was given for refusing sentences.
struct RefusalLog {
  virtual ~RefusalLog() = default;
  std::vector<std::string> messages;
};

template <class Decoder>
class Recording : public Decoder, public RefusalLog {
 public:
  void SetErrorMessage(const std::string& message) override { messages.push_back(message); }
};

// What a decoder's guard does with a wrong or a missing checksum.
enum class Guard {
  kNone,    // takes the sentence whatever its checksum
  kNormal,  // refuses a wrong checksum, takes a sentence without one
  kStrict,  // refuses a wrong checksum and a sentence without one
};

// One sentence of a decoder's type.
struct SentenceRow {
  std::string mnemonic;
  std::string sent;     // the line as sent, with "*hh" but without CR LF
  MemberMap expected;   // members the decoder must give; others are not looked at
  std::string written;  // the line the decoder writes back (with "*hh"), or empty: not checked
  Guard guard = Guard::kNormal;
  bool round_trip = true;  // whether reading the written sentence gives the same members
  std::function<std::unique_ptr<RESPONSE>()> make;  // a fresh Recording decoder
  std::function<RESPONSE&(CNMEA0183&)> in_dispatcher;
};

inline void PrintTo(const SentenceRow& row, std::ostream* out) {
  *out << row.sent;
}

template <class Decoder>
SentenceRow Row(Decoder CNMEA0183::*member, std::string sent, MemberMap expected,
                std::string written = {}, Guard guard = Guard::kNormal, bool round_trip = true) {
  SentenceRow row;
  row.mnemonic = Decoder().Mnemonic;
  row.sent = std::move(sent);
  row.expected = std::move(expected);
  row.written = std::move(written);
  row.guard = guard;
  row.round_trip = round_trip;
  row.make = [] { return std::unique_ptr<RESPONSE>(new Recording<Decoder>()); };
  row.in_dispatcher = [member](CNMEA0183& nmea) -> RESPONSE& { return nmea.*member; };
  return row;
}

// The suite every row goes through (sentence_row_test.cpp); each family instantiates it:
//   INSTANTIATE_TEST_SUITE_P(Positioning, SentenceRowTest, ValuesIn(...), RowName);
class SentenceRowTest : public ::testing::TestWithParam<SentenceRow> {};
std::string RowName(const ::testing::TestParamInfo<SentenceRow>& info);

// The checks of a row. Directly: the decoder takes the line without a refusal, gives the
// expected members and writes the expected line. Through the dispatcher: its own decoder of
// the type takes the line, with the same members, description and written line. Round trip:
// the written line reads back to the same members. Guard: a wrong and a missing checksum are
// taken or refused as the row's guard says, with the refusal's reason, the members unchanged.
void CheckDirectly(const SentenceRow& row);
void CheckThroughDispatcher(const SentenceRow& row);
void CheckRoundTrip(const SentenceRow& row);
void CheckGuard(const SentenceRow& row);

// Checks every expected member against the decoder's members; names a missing member.
void ExpectMembers(const MemberMap& expected, const MemberMap& actual);

// A decoder written after reading `line` (or straight after construction when it is null)
// gives `written`.
struct WriteCase {
  const char* line;
  RESPONSE* decoder;  // owned by the check
  const char* written;
};
void CheckWrites(const std::vector<WriteCase>& cases);

// A field that holds a code: the text read, the value it gives and the text written back.
struct CodeCase {
  std::string text;
  int value;
  std::string written;
};

// Reads `before + text + after` for every case and checks the code that `code` reads from the
// decoder and what the decoder writes in field `field`.
template <class Decoder, class Code>
void ExpectCodes(const std::string& before, const std::string& after, int field, Code code,
                 std::initializer_list<CodeCase> cases) {
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(before + c.text + after);
    Decoder decoder;
    ASSERT_EQ(decoder.Parse(SentenceOf(Checksummed(before + c.text + after))), 1);
    EXPECT_EQ(code(decoder), c.value);
    CSENTENCE written;
    decoder.Write(written);
    EXPECT_EQ(written.Field(field), c.written);
  }
}

}  // namespace tarvo_test
