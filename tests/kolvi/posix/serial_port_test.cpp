/*
 * Drives a CMySerialPort against a pseudo-terminal that plays the far end of the line, from
 * opening and transfer to closing and loss of the device. The fixture opens the port at 19200
 * before each of its tests; the SerialPortOpen tests open ports themselves. Where a test needs
 * bytes to have arrived, it waits for them by count or by a marker byte, and the long deadlines
 * only bound a failure. The loss tests close the terminal's master side and then look at
 * m_bDeviceLost.
 */
#include <gtest/gtest.h>
#include <termios.h>

#include <cerrno>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "kolvi/my_serial_port.h"
#include "kolvi/support/nothing_more_sent.h"
#include "platform/support/pseudo_terminal.h"

namespace {

using test_support::Bytes;
using test_support::PseudoTerminal;
using Clock = std::chrono::steady_clock;

// Deadlines long enough for a loaded sanitizer build; a working port meets them at once.
constexpr auto kPatience = std::chrono::seconds(10);
// The same ten seconds in milliseconds, the unit dwReadFromPort takes; change both together.
constexpr unsigned long kPatienceMs = 10000;

// The port, with a look at the bytes it has received and not yet read.
class WatchedPort : public CMySerialPort {
 public:
  // Waits until the port holds count unread bytes; false when they did not come in time.
  bool WaitUntilUnread(std::size_t count) {
    // Fixed once, so that repeated wake-ups share the ten seconds instead of starting them afresh.
    const auto deadline = Clock::now() + kPatience;
    for (;;) {
      platform::SerialStatus status;
      if (!m_device.ClearErrors(&status)) return false;
      // Checked before IsGone, so bytes that came before a hang-up still count.
      if (status.input_queued >= count) return true;
      if (m_device.IsGone()) return false;
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      // Wakes when the first bytes arrive; the rest of a burst follows within moments.
      if (m_device.WaitForInput(static_cast<int>(left)) ==
          platform::SerialDevice::WaitResult::kInput) {
        // Nothing here takes the bytes out, so the next wait may find the same input at once; the
        // pause keeps the loop from spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
  }
};

// Reads until count bytes have come or the deadline passes.
std::string ReadExactly(CSerialPort& port, std::size_t count) {
  std::string text;
  const auto deadline = Clock::now() + kPatience;
  while (text.size() < count && Clock::now() < deadline && !port.m_bDeviceLost) {
    unsigned char buffer[64];
    // Asks for no more than is still missing, so later bytes stay in the port: with count 5 and 3
    // read, the next request is for 2. The deadline is checked between reads, so one begun just
    // before it can add its own timeout.
    const unsigned long got =
        port.dwReadFromPort(buffer, std::min(sizeof buffer, count - text.size()), kPatienceMs);
    text.append(reinterpret_cast<const char*>(buffer), got);
  }
  return text;
}

class SerialPortTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(port.bOpenPort(terminal.Name(), 19200), 1); }

  // Declared before the port, so the port is destroyed first, while its terminal still exists.
  PseudoTerminal terminal;
  WatchedPort port;
};

TEST(SerialPortOpen, FailsForMissingDevicesAndRatesTheSystemLacks) {
  CMySerialPort port;
  EXPECT_EQ(port.bOpenPort("/dev/no-such-port", 9600), 0);
  PseudoTerminal terminal;
  // 12345 is not a standard termios rate; the open has to fail instead of settling on a near one.
  EXPECT_EQ(port.bOpenPort(terminal.Name(), 12345), 0);
  // The failed open left the device free.
  EXPECT_EQ(port.bOpenPort(terminal.Name(), 9600), 1);
  const termios mode = terminal.Mode();
  EXPECT_EQ(cfgetospeed(&mode), B9600);
}

TEST_F(SerialPortTest, OpensRawAtTheRateAndReopensOnAnotherCall) {
  const termios mode = terminal.Mode();
  EXPECT_EQ(cfgetospeed(&mode), B19200);
  PseudoTerminal other;
  EXPECT_EQ(port.bOpenPort(other.Name(), 4800), 1);
  CMySerialPort second;
  EXPECT_EQ(second.bOpenPort(terminal.Name(), 9600), 1) << "the first device was let go";
}

TEST_F(SerialPortTest, WritesBytesAndTextInOrder) {
  const unsigned char bytes[] = {0x00, 0x40, 0xFF, 0x0A, 0x0D};
  EXPECT_EQ(port.WriteToPort(bytes, 5, 0, 0, 1), 5u);
  port.vWriteToPort("SENDHEX\r\n", 50, 0);
  // Five bytes and nine characters make 14. 0x0A has to arrive as it is: a terminal with output
  // processing on would send 0x0D before it.
  EXPECT_EQ(terminal.Receive(14),
            (Bytes{0x00, 0x40, 0xFF, 0x0A, 0x0D, 'S', 'E', 'N', 'D', 'H', 'E', 'X', '\r', '\n'}));
  EXPECT_EQ(port.WriteToPort(nullptr, 3, 0, 0, 0), 0u);
  EXPECT_EQ(port.WriteToPort(bytes, 0, 0, 0, 0), 0u);
  EXPECT_TRUE(test_support::NothingMoreSent(port, terminal));
  EXPECT_EQ(port.bWaitWriteBufferEmpty(), 1);
}

TEST_F(SerialPortTest, DiscardingInputBeforeAWriteDropsOnlyUnreadBytes) {
  const unsigned char query[] = {0x2B};
  terminal.Send("stale");
  ASSERT_TRUE(port.WaitUntilUnread(5));
  EXPECT_EQ(port.WriteToPort(query, 1, 0, 0, 0), 1u);  // keeps the input
  EXPECT_EQ(ReadExactly(port, 5), "stale");

  terminal.Send("stale");
  // All five bytes must be queued before the discarding write; one that came after it would be
  // read in front of "answer".
  ASSERT_TRUE(port.WaitUntilUnread(5));
  EXPECT_EQ(port.WriteToPort(query, 1, 0, 0, 1), 1u);
  EXPECT_EQ(terminal.Receive(2), (Bytes{0x2B, 0x2B}));  // the far end has the query: it answers
  terminal.Send("answer");
  EXPECT_EQ(ReadExactly(port, 6), "answer");
}

TEST_F(SerialPortTest, ReadsWhatArrivedWithinTheTimeout) {
  unsigned char buffer[4] = {};
  EXPECT_EQ(port.dwReadFromPort(buffer, sizeof buffer, 20), 0u);
  terminal.Send("abcdef");
  // Six bytes against a buffer of four: the first read fills it, and the other two wait for the
  // next read.
  EXPECT_EQ(port.dwReadFromPort(buffer, sizeof buffer, 500), 4u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 4), "abcd");
  EXPECT_EQ(port.dwReadFromPort(buffer, sizeof buffer, 500), 2u);
  EXPECT_EQ(port.dwReadFromPort(nullptr, 4, 0), 0u);
  EXPECT_EQ(port.dwReadFromPort(buffer, 0, 0), 0u);
}

TEST_F(SerialPortTest, ClosedPortDoesNothing) {
  port.vClosePort();
  port.vClosePort();
  unsigned char buffer[4];
  const unsigned char bytes[] = {1};
  EXPECT_EQ(port.dwReadFromPort(buffer, 4, 10), 0u);
  EXPECT_EQ(port.WriteToPort(bytes, 1, 0, 0, 1), 0u);
  EXPECT_EQ(port.bWaitWriteBufferEmpty(), 0);
  // The marker check writes through the port, so it must be open again; a byte let out while it
  // was closed would reach the terminal ahead of the marker.
  ASSERT_EQ(port.bOpenPort(terminal.Name(), 19200), 1);
  EXPECT_TRUE(test_support::NothingMoreSent(port, terminal));
}

TEST_F(SerialPortTest, FarEndClosingDuringAReadEndsItAndMarksTheDeviceLost) {
  std::promise<void> reading;
  // The read blocks, so it runs on a thread of its own while this one hangs up. The promise holds
  // the hang-up back until that thread has started.
  auto read = std::async(std::launch::async, [&] {
    unsigned char buffer[16];
    reading.set_value();
    const auto start = Clock::now();
    const unsigned long count = port.dwReadFromPort(buffer, sizeof buffer, 30000);
    return std::make_pair(count, Clock::now() - start);
  });
  reading.get_future().wait();
  terminal.CloseMaster();  // before or during the wait: either way it must end it
  const auto [count, waited] = read.get();
  EXPECT_EQ(count, 0u);
  // Below the 30 s timeout, so a read that merely ran out its time fails, yet with room for a slow
  // build.
  EXPECT_LT(waited, std::chrono::seconds(20)) << "the 30 s read outlasted the device";
  EXPECT_EQ(port.m_bDeviceLost, 1);

  // Every later read and write answers at once; the flag stays until the next open.
  unsigned char buffer[16];
  const unsigned char frame[] = {0x40, 0x2B};
  const auto start = Clock::now();
  EXPECT_EQ(port.dwReadFromPort(buffer, sizeof buffer, 30000), 0u);
  EXPECT_EQ(port.WriteToPort(frame, 2, 100, 0, 1), 0u);
  EXPECT_EQ(port.bWaitWriteBufferEmpty(), 0);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(20));
  EXPECT_EQ(port.m_bDeviceLost, 1);

  PseudoTerminal other;
  ASSERT_EQ(port.bOpenPort(other.Name(), 9600), 1);
  EXPECT_EQ(port.m_bDeviceLost, 0);
  other.Send("ok");
  EXPECT_EQ(ReadExactly(port, 2), "ok");
}

TEST_F(SerialPortTest, WriteToAClosedFarEndMarksTheDeviceLost) {
  terminal.CloseMaster();
  const unsigned char frame[] = {0x40, 0x2B, 0xD4, 0x00, 0x00, 0xBF};
  EXPECT_EQ(port.WriteToPort(frame, sizeof frame, 0, 0, 0), 0u);
  EXPECT_EQ(port.m_bDeviceLost, 1);
  EXPECT_NE(port.LastError().number, 0);
}

TEST(SerialPortOpen, KeepsTheDeviceNameAndWhyTheOpenFailed) {
  CMySerialPort port;
  EXPECT_EQ(port.bOpenPort("/dev/no-such-port", 9600), 0);
  EXPECT_EQ(port.strDeviceName(), "/dev/no-such-port");
  EXPECT_STREQ(port.LastError().call, "open");
  EXPECT_EQ(port.LastError().number, ENOENT);

  PseudoTerminal terminal;
  CMySerialPort holder;
  ASSERT_EQ(holder.bOpenPort(terminal.Name(), 9600), 1);
  // A refused open still replaces the stored device name and sets the error, but it does not count
  // as a lost device.
  EXPECT_EQ(port.bOpenPort(terminal.Name(), 9600), 0) << "the device is in use";
  EXPECT_EQ(port.strDeviceName(), terminal.Name());
  EXPECT_NE(port.LastError().number, 0);
  EXPECT_EQ(port.m_bDeviceLost, 0);
}

}  // namespace
