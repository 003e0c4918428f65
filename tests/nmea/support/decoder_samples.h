#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tarvo/tarvo.h"

namespace tarvo_test {

// A decoder's members by name, each as text: "Position" -> "4807.03800,N,1131.00000,E",
// arrays and records as "Satellites[0].Number". Times give two entries: "FixTime" (the
// clock, %H:%M:%S) and "FixTime.date" (%Y-%m-%d), both in local time.
using MemberMap = std::map<std::string, std::string>;
MemberMap Members(const RESPONSE& decoder);

// A sentence holding exactly the given text.
CSENTENCE SentenceOf(const std::string& text);

// The body of a sentence ("$GPGLL,...") with its checksum trailer and CR LF.
std::string WithChecksum(const std::string& body);
// The same with a checksum that does not fit.
std::string WithWrongChecksum(const std::string& body);

// Keeps the last refusal reason any decoder gave.
std::string& LastErrorMessage();

template <class Decoder>
class Recording : public Decoder {
 public:
  void SetErrorMessage(const std::string& message) override { LastErrorMessage() = message; }
};

// One sample sentence of a decoder type, with the members it must give.
struct Sample {
  const char* label;
  std::string body;  // without checksum trailer
  MemberMap expected;
  RESPONSE& (*in_dispatcher)(CNMEA0183&);
  std::function<std::unique_ptr<RESPONSE>()> make;  // a fresh decoder that records refusals
  bool round_trip = true;  // false where Write cannot carry every member back
};

// Test names and messages show a sample by its label.
inline void PrintTo(const Sample& sample, std::ostream* out) {
  *out << sample.label;
}

template <class Decoder, Decoder CNMEA0183::*Member>
Sample MakeSample(const char* label, std::string body, MemberMap expected, bool round_trip = true) {
  return Sample{label,
                std::move(body),
                std::move(expected),
                [](CNMEA0183& nmea) -> RESPONSE& { return nmea.*Member; },
                [] { return std::unique_ptr<RESPONSE>(new Recording<Decoder>()); },
                round_trip};
}

// The suite every sample goes through (decoder_sample_test.cpp); each family instantiates it:
//   INSTANTIATE_TEST_SUITE_P(Positioning, DecoderSample, ValuesIn(...), SampleName);
class DecoderSample : public ::testing::TestWithParam<Sample> {};
std::string SampleName(const ::testing::TestParamInfo<Sample>& info);

// A decoder written after parsing `body` (or straight after construction when it is null)
// gives `written` with its checksum trailer.
struct WriteCase {
  const char* body;
  RESPONSE* decoder;  // owned by the check
  const char* written;
};
void CheckWrites(const std::vector<WriteCase>& cases);

// Checks every expected member against the decoder's members; names a missing member.
void ExpectMembers(const MemberMap& expected, const MemberMap& actual, const char* label);

// The shared checks of a sample: through the dispatcher and directly, the same members; a
// written sentence parses back to the same members; a wrong checksum is refused with the
// decoder's members unchanged.
void CheckSampleThroughDispatcher(const Sample& sample);
void CheckSampleDirectly(const Sample& sample);
void CheckRoundTrip(const Sample& sample);
void CheckWrongChecksumRefused(const Sample& sample);

}  // namespace tarvo_test
