#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tarvo/tarvo.h"

namespace catalogue_test {

// The sentence text with its checksum trailer and CR LF, as a receiver sends it.
std::string Checksummed(const std::string& body);
// The same with a checksum that does not match.
std::string WronglyChecksummed(const std::string& body);
// The sentence without "*hh", ending in CR LF.
std::string Unchecksummed(const std::string& body);

// The sentence object of a checksummed sentence.
CSENTENCE Received(const std::string& body);
// What the decoder writes, trailer included.
std::string WrittenBy(RESPONSE& decoder);
// The plain-English text the dispatcher keeps after taking the sentence.
std::string Described(const std::string& body);

// Every member of a decoder (or record) by name and value, as one line of text.
std::string Members(const RESPONSE& decoder);

// Today at the given local clock time.
platform::TimeValue TodayAt(int hour, int minute, int second);

// A decoder that keeps the reasons it was given for refusing sentences.
template <class Decoder>
class Recording : public Decoder {
 public:
  void SetErrorMessage(const std::string& message) override { messages.push_back(message); }
  std::vector<std::string> messages;
};

enum class Guard { kNone, kNormal, kStrict };

// One sentence of a decoder's type: the sentence as sent (without trailer) and the sentence
// the decoder writes back after reading it (also without trailer).
struct CatalogueRow {
  std::string mnemonic;
  std::function<std::unique_ptr<RESPONSE>()> make;
  std::function<RESPONSE&(CNMEA0183&)> in_dispatcher;
  std::function<std::vector<std::string>(const std::string&)> refusals;
  std::string sent;
  std::string written;
  Guard guard = Guard::kNormal;
  bool round_trip = true;  // whether reading the written sentence gives the same members
};

template <class Decoder>
CatalogueRow Row(Decoder CNMEA0183::*member, std::string sent, std::string written,
                 Guard guard = Guard::kNormal, bool round_trip = true) {
  CatalogueRow row;
  row.mnemonic = Decoder().Mnemonic;
  row.make = [] { return std::make_unique<Decoder>(); };
  row.in_dispatcher = [member](CNMEA0183& nmea) -> RESPONSE& { return nmea.*member; };
  row.refusals = [](const std::string& text) {
    Recording<Decoder> decoder;
    CSENTENCE sentence;
    sentence = text;
    decoder.Parse(sentence);
    return decoder.messages;
  };
  row.sent = std::move(sent);
  row.written = std::move(written);
  row.guard = guard;
  row.round_trip = round_trip;
  return row;
}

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
    ASSERT_EQ(decoder.Parse(Received(before + c.text + after)), 1);
    EXPECT_EQ(code(decoder), c.value);
    CSENTENCE written;
    decoder.Write(written);
    EXPECT_EQ(written.Field(field), c.written);
  }
}

// For every row: the decoder reads the sentence directly and through the dispatcher and
// writes it back as expected; a round trip keeps its members; its checksum guard holds.
void ExpectCatalogue(const std::vector<CatalogueRow>& rows);

}  // namespace catalogue_test
