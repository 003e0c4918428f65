#include <gtest/gtest.h>

#include "nmea/support/sentence_rows.h"
#include "tarvo/tarvo.h"

// The checks every row of every family goes through; the family files instantiate this suite
// with their rows.
namespace tarvo_test {

TEST_P(SentenceRowTest, DecodesDirectlyAndThroughTheDispatcher) {
  CheckDirectly(GetParam());
  CheckThroughDispatcher(GetParam());
}

TEST_P(SentenceRowTest, WrittenSentenceParsesBackToTheSameMembers) {
  if (!GetParam().round_trip) GTEST_SKIP() << "the sentence cannot carry every member back";
  CheckRoundTrip(GetParam());
}

TEST_P(SentenceRowTest, GuardJudgesWrongAndMissingChecksums) {
  CheckGuard(GetParam());
}

}  // namespace tarvo_test
