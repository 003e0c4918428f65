/*
 * Checks how a CMySerialPort opens, writes, reads, discards input and closes, with a
 * pseudo-terminal as the far end. The fixture opens the port at 19200 before each of its tests,
 * which then compare what one side sent with what the other received. Arrival is a matter of time
 * here: short sleeps let sent bytes reach the port, and short empty receives show that nothing was
 * written.
 */
#include <gtest/gtest.h>
#include <termios.h>

#include <chrono>
#include <string>
#include <thread>

#include "kolvi/my_serial_port.h"
#include "platform/support/pseudo_terminal.h"

namespace {

using test_support::Bytes;
using test_support::PseudoTerminal;

class SerialPortTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(port.bOpenPort(terminal.Name(), 19200), 1); }

  // The terminal comes first so that it outlives the port, which is destroyed before it.
  PseudoTerminal terminal;
  CMySerialPort port;
};

TEST(SerialPortOpen, FailsForMissingDevicesAndRatesTheSystemLacks) {
  CMySerialPort port;
  EXPECT_EQ(port.bOpenPort("/dev/no-such-port", 9600), 0);
  PseudoTerminal terminal;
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
  // This open needs the device to be free, so it shows that reopening the first port on another
  // terminal released this one.
  EXPECT_EQ(second.bOpenPort(terminal.Name(), 9600), 1) << "the first device was let go";
}

TEST_F(SerialPortTest, WritesBytesAndTextInOrder) {
  const unsigned char bytes[] = {0x00, 0x40, 0xFF, 0x0A, 0x0D};
  EXPECT_EQ(port.WriteToPort(bytes, 5, 0, 0, 1), 5u);
  port.vWriteToPort("SENDHEX\r\n", 50, 0);
  // Receives both writes together, 5 + 9 = 14 bytes, so their order is checked as well as their
  // content.
  EXPECT_EQ(terminal.Receive(14),
            (Bytes{0x00, 0x40, 0xFF, 0x0A, 0x0D, 'S', 'E', 'N', 'D', 'H', 'E', 'X', '\r', '\n'}));
  EXPECT_EQ(port.WriteToPort(nullptr, 3, 0, 0, 0), 0u);
  EXPECT_EQ(port.WriteToPort(bytes, 0, 0, 0, 0), 0u);
  EXPECT_TRUE(terminal.Receive(1, 30).empty());
  EXPECT_EQ(port.bWaitWriteBufferEmpty(), 1);
}

TEST_F(SerialPortTest, DiscardingInputBeforeAWriteDropsOnlyUnreadBytes) {
  terminal.Send("stale");
  unsigned char buffer[16];
  const unsigned char query[] = {0x2B};
  // Gives the five bytes time to reach the port's input before the write that has to keep them.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(port.WriteToPort(query, 1, 0, 0, 0), 1u);  // keeps the input
  EXPECT_EQ(port.dwReadFromPort(buffer, sizeof buffer, 500), 5u);

  terminal.Send("stale");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(port.WriteToPort(query, 1, 0, 0, 1), 1u);
  // Sent after the discarding write has returned, so the discard cannot take it; a count of 11
  // below would mean that "stale" survived.
  terminal.Send("answer");
  EXPECT_EQ(port.dwReadFromPort(buffer, sizeof buffer, 500), 6u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 6), "answer");
}

TEST_F(SerialPortTest, ReadsWhatArrivedWithinTheTimeout) {
  unsigned char buffer[4] = {};
  EXPECT_EQ(port.dwReadFromPort(buffer, sizeof buffer, 20), 0u);
  terminal.Send("abcdef");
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
  EXPECT_TRUE(terminal.Receive(1, 20).empty());
}

}  // namespace
