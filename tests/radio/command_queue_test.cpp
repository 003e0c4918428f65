/*
 * Drives the port's queue of one-byte command codes and compares what each call to
 * nSendCommandArray sends and returns. A build method, or a test writing m_byCmdArray directly,
 * fills the queue; each call then takes at least one code from the front and returns how many were
 * held before it, or 0 once the queue is empty. Codes stand for bare frames, fixed tables or "$$"
 * text. Codes 31 and 32 can pull the next code into the same call, which is why there are two
 * helpers: ExpectSteps for one code per call, ExpectCalls for stated results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kolvi/support/expected_radio_tables.h"
#include "radio/support/radio_link.h"

namespace {

using test_support::BareFrame;
using test_support::Bytes;
using test_support::BytesOf;
using test_support::Joined;
using test_support::PassThrough;
using CommandQueueTest = test_support::RadioLinkTest;
namespace expected = expected_radio_tables;

// The byte before CR LF is the XOR of those after "$$": 53 ^ 54 ^ 18 ^ 01 ^ 00 = 1E here, and 1C
// below, where the value is 02. The 01 counts the value bytes.
const Bytes kSetB0 = {0x24, 0x24, 0x53, 0x54, 0x18, 0x01, 0x00, 0x1E, 0x0D, 0x0A};
const Bytes kSetB2 = {0x24, 0x24, 0x53, 0x54, 0x18, 0x01, 0x02, 0x1C, 0x0D, 0x0A};

// The tables of codes 110 to 152 in code order (134 as with the time kind 2).
std::vector<Bytes> ParameterTables() {
  // Position is code minus 110, so kWrTime at index 24 is code 134. The 43 entries must stay in
  // this order, as the sequence tests compare them one by one.
  return {expected::kReadCodePlug, expected::kRead1,     expected::kRead2,     expected::kRead3,
          expected::kRead4,        expected::kRead5,     expected::kRead6,     expected::kRead7,
          expected::kRead8,        expected::kRead9,     expected::kRead10,    expected::kRead11,
          expected::kRead12,       expected::kRead13,    expected::kRead14,    expected::kRead15,
          expected::kRead16,       expected::kRead17,    expected::kRead18,    expected::kRead19,
          expected::kRead20,       expected::kRead21,    expected::kRead22,    expected::kRead23,
          expected::kWrTime,       expected::k2WPow1,    expected::k2WPow2,    expected::kUntitle1,
          expected::kUntitle2,     expected::kUntitle3,  expected::kUntitle4,  expected::kUntitle5,
          expected::k438Fre1,      expected::k438Fre2,   expected::kUntitle6,  expected::kUntitle7,
          expected::kUntitle8,     expected::kUntitle9,  expected::kUntitle10, expected::kUntitle11,
          expected::kUntitle12,    expected::kUntitle13, expected::kUntitle14};
}

// Steps the queue to its end; each step must return the entries left and send what it says.
void ExpectSteps(CFennoPort& port, const test_support::FarEnd& terminal,
                 const std::vector<Bytes>& steps) {
  // The count starts from m_nTotalCmd, so it must match the queue when this is called.
  int left = port.m_nTotalCmd;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(port.nSendCommandArray(), left) << "step " << i;
    EXPECT_EQ(terminal.Receive(steps[i].size()), steps[i]) << "step " << i;
    // Catches a call that sends two entries where one is expected.
    EXPECT_TRUE(test_support::NothingMoreSent(port, terminal)) << "step " << i;
    --left;
  }
  // A queue longer than the list of steps fails here.
  EXPECT_EQ(port.nSendCommandArray(), 0);
}

TEST_F(CommandQueueTest, EmptyQueueSendsNothing) {
  EXPECT_EQ(port.nSendCommandArray(), 0);
  EXPECT_TRUE(Quiet());
}

TEST_F(CommandQueueTest, WriteSequencesStepThroughEveryTable) {
  struct Row {
    // A pointer to the build method lets both sequences share one set of checks; they differ just
    // in the opening and closing frames.
    void (CFennoPort::*build)();
    std::uint8_t opening, closing;
  };
  for (const Row& row :
       {Row{&CFennoPort::vBuildWriteCmd, 70, 71}, Row{&CFennoPort::vBuildWriteFCmd, 90, 91}}) {
    // Leaves one entry behind on purpose: a build that appended would give 48 below instead of 47.
    port.vBuildEndWrite();  // a build replaces whatever was queued
    (port.*row.build)();
    // One opening frame, 43 tables, two read commands and one closing frame make 47.
    EXPECT_EQ(port.m_nTotalCmd, 47);
    std::vector<Bytes> steps{BareFrame(row.opening)};
    for (const Bytes& table : ParameterTables()) steps.push_back(table);
    steps.insert(steps.end(),
                 {expected::kReadPowCmd, expected::kReadFreCmd, BareFrame(row.closing)});
    ExpectSteps(port, terminal, steps);
  }
  port.vBuildEndWrite();
  EXPECT_EQ(port.m_nTotalCmd, 1);
  ExpectSteps(port, terminal, {BareFrame(71)});
}

// The 46 entries are code 32, the 43 tables, the frequency read and code 31. The first call takes
// two of them but still returns 46, the number held when it began.
TEST_F(CommandQueueTest, GpsSequenceChainsTheModeSwitchIntoTheNextStep) {
  port.vBuildWriteGPSCmd();
  EXPECT_EQ(port.m_nTotalCmd, 46);
  const std::vector<Bytes> tables = ParameterTables();

  // Code 32 and the first table go in one call.
  EXPECT_EQ(port.nSendCommandArray(), 46);
  Bytes first = kSetB2;
  first.insert(first.end(), tables[0].begin(), tables[0].end());
  EXPECT_EQ(Next(first.size()), first);
  EXPECT_TRUE(Quiet());

  std::vector<Bytes> steps(tables.begin() + 1, tables.end());
  steps.push_back(expected::kReadFreCmd);
  steps.push_back(kSetB0);  // the last entry: nothing chained after it
  // ExpectSteps reads its starting count here: 46 less the two entries the first call took. The 42
  // remaining tables, the read and the final switch make up the 44.
  port.m_nTotalCmd = 44;
  ExpectSteps(port, terminal, steps);
}

// Runs the queue call by call; each call must return the entries held when it began.
void ExpectCalls(CFennoPort& port, const test_support::FarEnd& terminal,
                 const std::vector<Bytes>& calls, const std::vector<int>& results) {
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(port.nSendCommandArray(), results[i]) << "call " << i;
    EXPECT_EQ(terminal.Receive(calls[i].size()), calls[i]) << "call " << i;
    EXPECT_TRUE(test_support::NothingMoreSent(port, terminal)) << "call " << i;
  }
  EXPECT_EQ(port.nSendCommandArray(), 0);
}

// With no values the length byte is 00. Both texts end in the same XOR, 02, because 53 ^ 49 and 52
// ^ 48 are both 1A.
const Bytes kSi = {0x24, 0x24, 0x53, 0x49, 0x18, 0x00, 0x02, 0x0D, 0x0A};
const Bytes kRh = {0x24, 0x24, 0x52, 0x48, 0x18, 0x00, 0x02, 0x0D, 0x0A};

// Chaining looks at what is left after the switch. In {32, 31, 1, 2} code 32 leaves three, so 31
// follows; that leaves two, so 1 follows; 1 is no switch, so the call ends there. It returns 4,
// and the next call returns 1 for code 2.
TEST_F(CommandQueueTest, CodesActOneByOneAndModeSwitchesChainOverMoreThanOneEntry) {
  struct Row {
    std::vector<unsigned char> queue;
    std::vector<Bytes> calls;  // what each call sends
    std::vector<int> results;
  };
  const Row rows[] = {
      // With exactly one entry left after the switch, nothing is chained.
      {{31, 33}, {kSetB0, kRh}, {2, 1}},
      {{32, 1}, {kSetB2, expected::kReadPowCmd}, {2, 1}},
      // With more, the next entry goes in the same call, and may chain again.
      {{31, 33, 30}, {Joined({kSetB0, kRh}), kSi}, {3, 1}},
      {{32, 31, 1, 2},
       {Joined({kSetB2, kSetB0, expected::kReadPowCmd}), expected::kReadFreCmd},
       {4, 1}},
      // Unknown codes are consumed silently.
      {{50, 0, 255, 153, 109, 44, 1},
       {{}, {}, {}, {}, {}, {}, expected::kReadPowCmd},
       {7, 6, 5, 4, 3, 2, 1}},
      {{45, 46, 47, 72, 79},
       {BareFrame(45), BareFrame(46), BareFrame(47), BareFrame(72), BareFrame(79)},
       {5, 4, 3, 2, 1}},
  };
  for (const Row& row : rows) {
    // Filling the array is enough: the returned numbers follow its size, and m_nTotalCmd is not
    // set here.
    port.m_byCmdArray = row.queue;
    ExpectCalls(port, terminal, row.calls, row.results);
  }
}

// Kind 2 alone is shown to pick kWrTime; 3 and 0 both give kWrTime_3. A new port starts with kind
// 2, which ParameterTables relies on.
TEST_F(CommandQueueTest, TimeTableFollowsTheTimeKind) {
  struct Row {
    unsigned char kind;
    Bytes table;
  };
  for (const Row& row :
       {Row{2, expected::kWrTime}, Row{3, expected::kWrTime_3}, Row{0, expected::kWrTime_3}}) {
    port.m_byWrTimeKind = row.kind;
    port.m_byCmdArray = {134};
    ExpectCalls(port, terminal, {row.table}, {1});
  }
}

// Code 34 sends the three values behind a length byte of 03. 255 and 200 must go out as FF and C8
// and enter the XOR as such, giving 36; the 0 is sent but does not change it.
TEST_F(CommandQueueTest, ReadHoldingValuesAreSentAsUnsignedNumbers) {
  port.m_byRhValue1 = 1;
  port.m_byRhValue2 = 2;
  port.m_byRhValue3 = 3;
  port.m_byCmdArray = {34};
  ExpectCalls(port, terminal,
              {{0x24, 0x24, 0x52, 0x48, 0x18, 0x03, 0x01, 0x02, 0x03, 0x01, 0x0D, 0x0A}}, {1});

  port.m_byRhValue1 = 255;
  port.m_byRhValue2 = 0;
  port.m_byRhValue3 = 200;
  port.m_byCmdArray = {34};
  ExpectCalls(port, terminal,
              {{0x24, 0x24, 0x52, 0x48, 0x18, 0x03, 0xFF, 0x00, 0xC8,
                0x52 ^ 0x48 ^ 0x18 ^ 0x03 ^ 0xFF ^ 0xC8, 0x0D, 0x0A}},
              {1});
}

// The receiver takes "$$" text as it is, while tables and frames go inside SENDHEX lines. Code 32
// chains table 110, so one call sends plain text followed by a wrapped table, and the results fall
// from 6 to 4.
TEST_F(CommandQueueTest, ThroughTheReceiverTablesAndFramesAreWrappedButTextIsNot) {
  port.m_bViaOEM = 1;
  port.m_byCmdArray = {32, 110, 1, 30, 70, 33};
  ExpectCalls(port, terminal,
              {Joined({kSetB2, PassThrough(expected::kReadCodePlug)}),
               PassThrough(expected::kReadPowCmd), kSi, PassThrough(BareFrame(70)), kRh},
              {6, 4, 3, 2, 1});
}

}  // namespace
