// The radio's answers on a line whose far end answers, says nothing or goes away.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

#include "radio/support/radio_link.h"
#include "radio/support/wait_limits.h"

namespace {

using test_support::Bytes;
using Clock = std::chrono::steady_clock;
using tarvo::RadioAnswer;
using DeviceFaultTest = test_support::RadioLinkTest;

using test_support::kEndedByTheLoss;
using test_support::kFewProcessorSeconds;
using test_support::kLongWaitMs;
using test_support::ThreadCpuTime;

struct TimedAnswer {
  RadioAnswer answer;
  Clock::duration waited;
  std::chrono::nanoseconds cpu;  // of the waiting thread
};

// Waits for the radio's answer on another thread; started tells when the wait is under way.
std::future<TimedAnswer> AwaitOnAnotherThread(CFennoPort& port, std::promise<void>& started) {
  return std::async(std::launch::async, [&port, &started] {
    started.set_value();
    const auto cpu = ThreadCpuTime();
    const auto start = Clock::now();
    RadioAnswer answer = port.AwaitAnswer(kLongWaitMs);
    return TimedAnswer{std::move(answer), Clock::now() - start, ThreadCpuTime() - cpu};
  });
}

TEST_F(DeviceFaultTest, FarEndClosingDuringAWaitEndsItAtOnceWithoutSpinning) {
  port.vSendOrmunString("SI", 0, 0);
  ASSERT_EQ(Next(9).size(), 9u);
  std::promise<void> started;
  auto waiting = AwaitOnAnotherThread(port, started);
  started.get_future().wait();
  terminal.CloseMaster();  // before or during the wait: either way it must end it
  const TimedAnswer result = waiting.get();
  EXPECT_EQ(result.answer.outcome, RadioAnswer::kDeviceGone);
  EXPECT_LT(result.waited, kEndedByTheLoss) << "the wait outlasted the device";
  EXPECT_LT(result.cpu, kFewProcessorSeconds);
  EXPECT_EQ(port.m_bDeviceLost, 1);

  // Later waits, sends and uploads end at once and say so.
  const auto start = Clock::now();
  EXPECT_EQ(port.AwaitAnswer(kLongWaitMs).outcome, RadioAnswer::kDeviceGone);
  port.vSendOrmunString("SI", 0, 0);
  EXPECT_EQ(port.LastTextRefusal(), "the device is gone");
  EXPECT_EQ(port.dwUpdateFileCmd(0, 1), 0u);
  EXPECT_LT(Clock::now() - start, kEndedByTheLoss);
}

TEST_F(DeviceFaultTest, WaitsAnswerWithTheBytesOrSayWhyNot) {
  port.vSendQueryCmd();
  ASSERT_EQ(Next(6).size(), 6u);
  // A receiver sharing the line sends a sentence first: whole sentences are not the answer.
  terminal.Send("$GPGGA,1,2,3*00\r\n");
  terminal.Send(Bytes{0x06});
  const RadioAnswer answer = port.AwaitAnswer(kLongWaitMs);
  EXPECT_EQ(answer.outcome, RadioAnswer::kAnswered);
  EXPECT_EQ(answer.bytes, "\x06");

  EXPECT_EQ(port.AwaitAnswer(0).outcome, RadioAnswer::kNoAnswer);
  // A run after "$" far longer than a sentence, without a line end, is not held for ever.
  terminal.Send("$" + std::string(2000, 'x'));
  const RadioAnswer run = port.AwaitAnswer(kLongWaitMs);
  EXPECT_EQ(run.outcome, RadioAnswer::kAnswered);
  EXPECT_GT(run.bytes.size(), 1024u);

  port.vClosePort();
  const auto start = Clock::now();
  EXPECT_EQ(port.AwaitAnswer(kLongWaitMs).outcome, RadioAnswer::kPortClosed);
  EXPECT_LT(Clock::now() - start, kEndedByTheLoss);
}

// Only the whole accepted answer takes a step; the refusal, anything else and silence fail it.
TEST(RadioVerdict, AnAnswerIsJudgedByTheAcknowledgement) {
  using tarvo::RadioVerdict;
  const tarvo::RadioAcknowledgement ack_nak;
  const tarvo::RadioAcknowledgement words{"OK\r\n", "ERROR\r\n"};
  struct Case {
    RadioAnswer answer;
    const tarvo::RadioAcknowledgement& acknowledgement;
    RadioVerdict verdict;
  };
  const Case cases[] = {
      {{RadioAnswer::kAnswered, "\x06"}, ack_nak, RadioVerdict::kAccepted},
      {{RadioAnswer::kAnswered, "\x15"}, ack_nak, RadioVerdict::kRefused},
      {{RadioAnswer::kAnswered, "\x06\x06"}, ack_nak, RadioVerdict::kUnrecognised},
      {{RadioAnswer::kAnswered, "\x40\x2C\xD3"}, ack_nak, RadioVerdict::kUnrecognised},  // echo
      {{RadioAnswer::kAnswered, "OK\r\n"}, ack_nak, RadioVerdict::kUnrecognised},
      {{RadioAnswer::kAnswered, "OK\r\n"}, words, RadioVerdict::kAccepted},
      {{RadioAnswer::kAnswered, "ERROR\r\n"}, words, RadioVerdict::kRefused},
      {{RadioAnswer::kAnswered, "\x06"}, words, RadioVerdict::kUnrecognised},
      {{RadioAnswer::kNoAnswer, ""}, ack_nak, RadioVerdict::kNoAnswer},
      {{RadioAnswer::kDeviceGone, ""}, ack_nak, RadioVerdict::kDeviceGone},
      {{RadioAnswer::kPortClosed, ""}, ack_nak, RadioVerdict::kPortClosed},
  };
  for (const Case& c : cases) {
    const tarvo::RadioStepResult result = tarvo::JudgeRadioAnswer(c.answer, c.acknowledgement);
    EXPECT_EQ(result.verdict, c.verdict) << tarvo::RadioVerdictText(c.verdict);
    EXPECT_EQ(result.bytes, c.answer.bytes);
  }
}

TEST_F(DeviceFaultTest, AStepWaitsForTheAnswerThePortWasToldToAccept) {
  EXPECT_EQ(port.Acknowledgement().accepted, "\x06");
  port.SetAcknowledgement({"OK\r\n", "ERROR\r\n"});
  port.vSendOrmunString("SI", 0, 0);
  ASSERT_EQ(Next(9).size(), 9u);
  terminal.Send("OK\r\n");
  EXPECT_EQ(port.AwaitAcknowledgement(kLongWaitMs).verdict, tarvo::RadioVerdict::kAccepted);
  port.vSendOrmunString("SI", 0, 0);
  ASSERT_EQ(Next(9).size(), 9u);
  terminal.Send(Bytes{0x06});
  const tarvo::RadioStepResult other = port.AwaitAcknowledgement(kLongWaitMs);
  EXPECT_EQ(other.verdict, tarvo::RadioVerdict::kUnrecognised);
  EXPECT_EQ(other.bytes, "\x06");
}

}  // namespace
