#include <gtest/gtest.h>

#include "nmea/support/decoder_samples.h"
#include "tarvo/tarvo.h"

// The checks every sample sentence of every family goes through; the family files
// instantiate this suite with their samples.
namespace tarvo_test {
namespace {

// What each decoder's guard does with a sentence without "*hh".
enum class MissingChecksum { kTaken, kRefused };

MissingChecksum ExpectedForMissingChecksum(const std::string& mnemonic) {
  return mnemonic == "RMC" || mnemonic == "RMB" ? MissingChecksum::kRefused
                                                : MissingChecksum::kTaken;
}

// RTE and the proprietary decoder take every sentence, whatever its checksum.
bool TestsChecksum(const std::string& mnemonic) {
  return mnemonic != "RTE" && mnemonic != "P";
}

}  // namespace

TEST_P(DecoderSample, DecodesThroughTheDispatcherAndDirectly) {
  CheckSampleThroughDispatcher(GetParam());
  CheckSampleDirectly(GetParam());
}

TEST_P(DecoderSample, WrittenSentenceParsesBackToTheSameMembers) {
  if (!GetParam().round_trip) GTEST_SKIP() << "the sentence cannot carry every member back";
  CheckRoundTrip(GetParam());
}

TEST_P(DecoderSample, GuardJudgesWrongAndMissingChecksums) {
  const Sample& sample = GetParam();
  std::unique_ptr<RESPONSE> decoder = sample.make();
  const std::string mnemonic = decoder->Mnemonic;
  CSENTENCE sentence;
  if (TestsChecksum(mnemonic)) {
    CheckWrongChecksumRefused(sample);
  } else {
    sentence = WithWrongChecksum(sample.body);
    EXPECT_EQ(decoder->Parse(sentence), 1);
  }
  sentence = sample.body + "\r\n";
  LastErrorMessage().clear();
  const bool refused = ExpectedForMissingChecksum(mnemonic) == MissingChecksum::kRefused;
  EXPECT_EQ(decoder->Parse(sentence), refused ? 0 : 1);
  EXPECT_EQ(LastErrorMessage(), refused ? "Missing Checksum" : "");
}

}  // namespace tarvo_test
