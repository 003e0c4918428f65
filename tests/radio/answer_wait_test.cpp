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

}  // namespace
