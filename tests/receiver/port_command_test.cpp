/*
 * Sends commands through a port and checks together the bytes at the far end, the port's pending
 * count and flags, and the timers set on the window. An ordinary command is framed, written and
 * counted in m_nPending, and timer 3 starts for 1500 ms only if no command was pending before.
 * CTarvoPort::s_bFirstCommand is static, so its value carries over between ports in one process
 * and has to be set before a test relies on it.
 */
#include <gtest/gtest.h>

#include <string>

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
    port.SendCommand(row.code, row.argument);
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
  // Cleared first so that the check below shows a refused command leaves it alone; unlike a send
  // on a closed port, a refusal is not counted either.
  port.m_bCommandSent = 0;
  port.SendCommand(9, argument.c_str());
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
  EXPECT_LT(port.m_dwLastSendTick - before, 60000u);

  // With the timer removed, the empty list below proves that the third command did not start it
  // again.
  window.KillTimer(3);
  port.SendCommand(5, "");
  EXPECT_TRUE(window.Timers().empty()) << "a command is pending";
  EXPECT_EQ(port.m_nPending, 2);
  // Three empty frames of 8 bytes: the uncounted first command was written too.
  EXPECT_EQ(Sent().size(), 24u);
}

TEST_F(CommandTest, NoReplyTimerForTheSwitchOrWhenSuppressed) {
  struct Row {
    unsigned char code;
    int suppress1;
    int suppress2;
  };
  for (const Row& row : {Row{31, 0, 0}, Row{5, 1, 0}, Row{5, 0, 1}}) {
    // A pending command alone keeps the timer from starting, so the count goes back to 0 for each
    // row to test its own cause.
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
  // Nothing can be written, yet the command is counted and its reply timer starts, as for a
  // receiver that stays silent.
  port.SendCommand(5, "C1");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(port.m_nPending, 1);
  EXPECT_EQ(window.Timers(), (Timers{{3, 1500}}));
}

TEST(CommandWithoutMainWindow, SendsAndCountsWithoutATimer) {
  test_support::PseudoTerminal terminal;
  CTarvoPort port;
  _DcdTx settings = test_support::SettingsFor(terminal.Name());
  ASSERT_NE(port.OpenConnection(&settings, 0), 0);
  // Left set, the flag would make this the process's uncounted first command, and m_nPending would
  // stay 0.
  CTarvoPort::s_bFirstCommand = 0;
  port.SendCommand(5, "");
  EXPECT_EQ(port.m_nPending, 1);
  EXPECT_EQ(terminal.ReceiveAll(30).size(), 8u);
  port.CloseConnection();
}

}  // namespace
