/*
 * Checks what SendCommand reports and leaves behind when the line works, is closed, stalls or goes
 * away. It returns 1 once the frame is written and 0 when it is not, but 0 alone doesn't say
 * whether the command counted: a payload too long to frame changes neither m_nPending nor
 * m_bCommandSent, while a closed or stalled port still raises the count and can start the reply
 * timer. The stall and loss tests first fill the line, then watch the writer's polls through
 * WriteWaits. The static s_bFirstCommand is shared by the ports of the process.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "platform/support/fake_system_calls.h"
#include "receiver/support/port_fixture.h"
#include "tarvo/platform/system_info.h"

namespace {

using test_support::Bytes;
using test_support::Timers;
using CommandTest = test_support::PortTest;

TEST_F(CommandTest, FramesReachTheReceiverByteForByte) {
  struct Row {
    unsigned char code;
    const char* argument;
    Bytes frame;
  };
  for (const Row& row : {
           Row{21, "", {0x40, 0x15, 0xEA, 0x00, 0x00, 0xBF, 0x0D, 0x0A}},
           Row{31, "C96 AE", {0x40, 0x1F, 0xE0, 0x02, 0x00, 0x60, 0x45, 0x98, 0x0D, 0x0A}},
           Row{28, "c33", {0x40, 0x1C, 0xE3, 0x01, 0x00, 0x21, 0x9F, 0x0D, 0x0A}},
           Row{30, nullptr, {0x40, 0x1E, 0xE1, 0x00, 0x00, 0xBF, 0x0D, 0x0A}},
       }) {
    EXPECT_EQ(port.SendCommand(row.code, row.argument), 1) << int(row.code);
    EXPECT_EQ(Sent(), row.frame) << int(row.code);
  }
}

TEST_F(CommandTest, LongPayloadsAreSentWhole) {
  std::string argument;
  for (int i = 0; i < 300; ++i) argument += "C1 ";
  port.SendCommand(9, argument.c_str());
  const Bytes frame = Sent();
  ASSERT_EQ(frame.size(), 308u);
  EXPECT_EQ(frame[3], 0x2C);  // 300, low byte first
  EXPECT_EQ(frame[4], 0x01);
  EXPECT_EQ(Bytes(frame.begin() + 5, frame.begin() + 305), Bytes(300, 1));
  EXPECT_EQ(port.m_nPending, 1);
}

TEST_F(CommandTest, PayloadsTooLongToFrameAreRefusedWhole) {
  std::string argument;
  for (int i = 0; i < 16384; ++i) argument += "L1 ";  // 65536 bytes: one past the length field
  port.m_bCommandSent = 0;
  EXPECT_EQ(port.SendCommand(9, argument.c_str()), 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(port.m_nPending, 0);
  EXPECT_EQ(port.m_bCommandSent, 0);
  EXPECT_TRUE(window.Timers().empty());
}

TEST_F(CommandTest, OnlyTheFirstCommandOfABurstStartsTheReplyTimer) {
  CTarvoPort::s_bFirstCommand = 1;
  port.m_dwLastSendTick = 12345;
  port.SendCommand(5, "");
  EXPECT_EQ(CTarvoPort::s_bFirstCommand, 0);
  EXPECT_EQ(port.m_nPending, 0) << "the process's first command is not counted";
  EXPECT_EQ(port.m_dwLastSendTick, 12345u);
  EXPECT_TRUE(window.Timers().empty());
  EXPECT_EQ(port.m_bCommandSent, 1);

  const std::uint32_t before = platform::TickCount();
  port.SendCommand(5, "");
  EXPECT_EQ(window.Timers(), (Timers{{3, 1500}}));
  EXPECT_EQ(port.m_nPending, 1);
  // The stamp only has to be told apart from the old 12345, so a bound of a minute leaves room for
  // slow runs.
  EXPECT_LT(port.m_dwLastSendTick - before, 60000u);

  // Removing the timer makes a restart visible; otherwise the list would look the same either way.
  window.KillTimer(3);
  port.SendCommand(5, "");
  EXPECT_TRUE(window.Timers().empty()) << "a command is pending";
  EXPECT_EQ(port.m_nPending, 2);
  EXPECT_EQ(Sent().size(), 24u);
}

TEST_F(CommandTest, NoReplyTimerForTheSwitchOrWhenSuppressed) {
  struct Row {
    unsigned char code;
    int suppress1;
    int suppress2;
  };
  for (const Row& row : {Row{31, 0, 0}, Row{5, 1, 0}, Row{5, 0, 1}}) {
    // Reset because a command already pending also holds the timer back and would hide the effect
    // of the row's own cause.
    port.m_nPending = 0;
    port.m_bSuppressTimer1 = row.suppress1;
    port.m_bSuppressTimer2 = row.suppress2;
    port.SendCommand(row.code, "");
    EXPECT_TRUE(window.Timers().empty()) << int(row.code);
    EXPECT_EQ(port.m_nPending, 1) << "counted all the same";
  }
}

TEST_F(CommandTest, CommandClearsReceiptAndSetsSent) {
  port.m_bReceived = 1;
  port.SendCommand(15, "");
  EXPECT_EQ(port.m_bReceived, 0);
  EXPECT_EQ(port.m_bCommandSent, 1);
}

TEST_F(CommandTest, ClosedConnectionWritesNothingButCounts) {
  port.CloseConnection();
  EXPECT_EQ(port.SendCommand(5, "C1"), 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(port.m_nPending, 1);
  EXPECT_EQ(window.Timers(), (Timers{{3, 1500}}));
}

// Counts the waits of a writer for room in the port; the reader thread's waits are left out.
class WriteWaits {
 public:
  // The replaced poll captures this, so the object must not be copied or moved once built.
  explicit WriteWaits(std::function<void()> on_wait = {}) : on_wait_(std::move(on_wait)) {
    calls_.poll = [this](pollfd* fds, nfds_t count, int timeout) {
      // A writer waits on one descriptor for POLLOUT; other polls go to the real call uncounted.
      if (count == 1 && (fds[0].events & POLLOUT)) {
        // The callback runs on the first wait only, and before the real poll, so that poll already
        // sees what the callback changed.
        if (waits_++ == 0 && on_wait_) on_wait_();
      }
      return calls_.RealPoll(fds, count, timeout);
    };
  }
  int Count() const { return waits_; }

 private:
  std::function<void()> on_wait_;
  std::atomic<int> waits_{0};
  // Declared last so that it is destroyed first, while the counter and callback its lambda uses
  // still exist.
  test_support::FakeSystemCalls calls_;
};

// A receiver that stops taking bytes would cost the write time-out once per byte of the frame:
// the command stops at the first byte not taken and is reported as not sent. It counts as
// sent for the reply timer, as a command on a closed port does, so its reply time runs out.
TEST_F(CommandTest, StalledReceiverStopsTheCommandAtTheFirstByteNotTaken) {
  // With the line full and nothing reading it, the first write finds no room. The counter is made
  // afterwards, so the filling is not counted.
  ASSERT_GT(terminal.FillDeviceSide(), 0u);
  WriteWaits waits;
  EXPECT_EQ(port.SendCommand(9, "C1 C2 C3 C4 C5 C6 C7 C8 C9 C10 C11 C12 C13"), 0);
  // The frame is 13 payload bytes plus 8, so a wait for each byte would give 21.
  EXPECT_EQ(waits.Count(), 1) << "one time-out, not one per byte";
  EXPECT_EQ(port.m_hComm.LastError().number, ETIMEDOUT);
  EXPECT_EQ(port.m_nPending, 1);
  EXPECT_EQ(window.Timers(), (Timers{{3, 1500}}));
}

TEST_F(CommandTest, DeviceGoneWhileACommandIsWritten) {
  ASSERT_GT(terminal.FillDeviceSide(), 0u);
  WriteWaits waits([this] { terminal.CloseMaster(); });  // unplugged while the frame waits
  EXPECT_EQ(port.SendCommand(9, "C1 C2 C3"), 0);
  EXPECT_EQ(waits.Count(), 1);
  EXPECT_TRUE(port.m_hComm.IsGone());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The write notices the loss itself, but m_bDeviceLost is set from the reader thread, so the
  // test has to give that thread time.
  while (port.m_bDeviceLost == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
  EXPECT_EQ(port.m_bDeviceLost, 1) << "the reader thread did not see the loss";
  EXPECT_EQ(port.SendCommand(5, ""), 0);
  EXPECT_EQ(waits.Count(), 1) << "a lost device is not waited on again";
}

TEST(CommandWithoutMainWindow, SendsAndCountsWithoutATimer) {
  test_support::PseudoTerminal terminal;
  CTarvoPort port;
  _DcdTx settings = test_support::SettingsFor(terminal.Name());
  ASSERT_NE(port.OpenConnection(&settings, 0), 0);
  // Cleared so that this send is counted even when the test runs first in the process.
  CTarvoPort::s_bFirstCommand = 0;
  port.SendCommand(5, "");
  EXPECT_EQ(port.m_nPending, 1);
  EXPECT_EQ(terminal.ReceiveAll(30).size(), 8u);
  port.CloseConnection();
}

}  // namespace
