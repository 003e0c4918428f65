/*
 * Tests SerialDevice on pseudo-terminals: the device opens one end, while the test plays the far
 * end and reads the terminal's mode from there. Errors that a pseudo-terminal cannot be made to
 * give on demand come from FakeSystemCalls, which puts a test's own function in place of read,
 * write or poll. Checks usually cover the result together with LastError and IsGone, since a call
 * may fail without the device being lost. Waits are ended by input, a time-out, a cancel from
 * another thread, an error or a hang-up.
 */
#include "tarvo/platform/serial_device.h"

#include <gtest/gtest.h>
#include <termios.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/support/fake_system_calls.h"
#include "platform/support/pseudo_terminal.h"

namespace {

using platform::LineControl;
using platform::Parity;
using platform::SerialDevice;
using platform::SerialSettings;
using platform::StopBits;
using test_support::Bytes;
using test_support::FakeSystemCalls;
using test_support::PseudoTerminal;
using WaitResult = SerialDevice::WaitResult;

// The terminal is declared first, so it outlives the device that has it open.
class SerialDeviceTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(device.Open(terminal.Name())) << device.LastError().Text(); }

  PseudoTerminal terminal;
  SerialDevice device;
};

TEST(SerialDeviceOpen, FailureNamesTheCallAndErrorNumber) {
  struct Row {
    const char* name;
    const char* call;
    int number;
  };
  // /dev/null can be opened but is no terminal, so the failure comes one step later, at tcgetattr.
  // The device must not count as open after that either.
  for (const Row& row :
       {Row{"/dev/no-such-port", "open", ENOENT}, Row{"/dev/null", "tcgetattr", ENOTTY}}) {
    SerialDevice device;
    EXPECT_FALSE(device.Open(row.name));
    EXPECT_FALSE(device.IsOpen());
    EXPECT_STREQ(device.LastError().call, row.call) << row.name;
    EXPECT_EQ(device.LastError().number, row.number) << row.name;
    EXPECT_NE(device.LastError().Text().find(row.call), std::string::npos);
  }
}

TEST_F(SerialDeviceTest, UseIsExclusiveUntilClosed) {
  SerialDevice second;
  EXPECT_FALSE(second.Open(terminal.Name()));
  EXPECT_TRUE(second.LastError());
  // A second Open on an open device is refused as well, and must not disturb the first: the Close
  // that follows still has to free the port for the other device.
  EXPECT_FALSE(device.Open(terminal.Name())) << "already open";

  device.Close();
  EXPECT_FALSE(device.IsOpen());
  EXPECT_TRUE(second.Open(terminal.Name())) << second.LastError().Text();
}

TEST_F(SerialDeviceTest, OpensInRawMode) {
  const termios mode = terminal.Mode();
  // ICANON would hold input back until a line ends, ECHO would send it back, and ISIG would turn
  // some control bytes into signals.
  EXPECT_EQ(mode.c_lflag & (ICANON | ECHO | ISIG), 0u);
  // Output processing could change bytes on their way out, such as a newline into two characters.
  EXPECT_EQ(mode.c_oflag & OPOST, 0u);
  // With CLOCAL the modem status lines are ignored, so a missing carrier does not matter.
  EXPECT_NE(mode.c_cflag & CLOCAL, 0u);
}

TEST_F(SerialDeviceTest, SettingsReachTheTerminal) {
  struct Row {
    std::uint32_t rate;
    speed_t code;
    StopBits stop_bits;
    bool cts;
    bool xon_xoff;
  };
  // termios knows only one or two stop bits. One and a half therefore sets CSTOPB just as two
  // does, yet GetSettings must still give back kOneAndHalf.
  for (const Row& row : {Row{9600, B9600, StopBits::kOne, false, false},
                         Row{57600, B57600, StopBits::kTwo, true, false},
                         Row{115200, B115200, StopBits::kOneAndHalf, false, true}}) {
    SerialSettings settings;
    ASSERT_TRUE(device.GetSettings(settings));
    settings.baud_rate = row.rate;
    settings.stop_bits = row.stop_bits;
    settings.cts_output_flow = row.cts;
    settings.xon_xoff_output = settings.xon_xoff_input = row.xon_xoff;
    settings.xon_char = 0x11;
    settings.xoff_char = 0x13;
    // termios has no field for DSR flow control or the XON limit, so the mode cannot show them;
    // only GetSettings can.
    settings.dsr_output_flow = true;
    settings.xon_limit = 100;
    ASSERT_TRUE(device.SetSettings(settings)) << device.LastError().Text();

    // Asks the terminal rather than the device, so settings that were merely remembered would not
    // pass.
    const termios mode = terminal.Mode();
    EXPECT_EQ(cfgetospeed(&mode), row.code);
    EXPECT_EQ((mode.c_cflag & CSTOPB) != 0, row.stop_bits != StopBits::kOne);
    EXPECT_EQ((mode.c_cflag & CRTSCTS) != 0, row.cts);
    EXPECT_EQ((mode.c_iflag & IXON) != 0, row.xon_xoff);
    EXPECT_EQ((mode.c_iflag & IXOFF) != 0, row.xon_xoff);
    EXPECT_EQ(mode.c_cc[VSTART], 0x11);
    EXPECT_EQ(mode.c_cc[VSTOP], 0x13);

    // A fresh record, so nothing left over from the request can make these checks pass.
    SerialSettings read;
    ASSERT_TRUE(device.GetSettings(read));
    EXPECT_EQ(read.baud_rate, row.rate);
    EXPECT_EQ(read.stop_bits, row.stop_bits);
    EXPECT_EQ(read.cts_output_flow, row.cts);
    EXPECT_TRUE(read.dsr_output_flow) << "kept in the record";
    EXPECT_EQ(read.xon_limit, 100);
  }
}

// A pseudo-terminal keeps 8 data bits without parity whatever is asked. Framing it does not
// take is not reported as taken: SetSettings fails and the terminal keeps its former mode.
TEST_F(SerialDeviceTest, PseudoTerminalForcesEightBitsWithoutParity) {
  SerialSettings settings;
  ASSERT_TRUE(device.GetSettings(settings));
  settings.baud_rate = 19200;
  ASSERT_TRUE(device.SetSettings(settings)) << "8N1 is what it keeps";
  struct Row {
    int byte_size;
    Parity parity;
  };
  for (const Row& row : {Row{7, Parity::kEven}, Row{8, Parity::kOdd}, Row{7, Parity::kNone},
                         Row{8, Parity::kMark}}) {
    SerialSettings wanted = settings;
    // The rate changes along with the framing on purpose. tcsetattr succeeds if it can make any of
    // the changes, so its success does not show that the framing was taken, and a half-applied
    // request would leave 38400 behind.
    wanted.baud_rate = 38400;
    wanted.byte_size = row.byte_size;
    wanted.parity = row.parity;
    EXPECT_FALSE(device.SetSettings(wanted)) << row.byte_size << " " << int(row.parity);
    EXPECT_STREQ(device.LastError().call, "tcsetattr");
    EXPECT_EQ(device.LastError().number, EINVAL);
    SerialSettings read;
    ASSERT_TRUE(device.GetSettings(read));
    EXPECT_EQ(read.byte_size, 8);
    EXPECT_EQ(read.parity, Parity::kNone);
    EXPECT_EQ(read.baud_rate, 19200u) << "nothing of the refused settings stays";
  }
}

// With parity checking on, the driver marks a byte received with a parity or framing error (or
// a break) as 0xFF 0x00 and the byte, and doubles a real 0xFF. Marked bytes are dropped and
// counted, never handed on as a silent 0x00; a real 0xFF comes through once.
TEST_F(SerialDeviceTest, BytesWithReceiveErrorsAreDroppedAndCounted) {
  SerialSettings settings;
  ASSERT_TRUE(device.GetSettings(settings));
  settings.parity_check = true;
  ASSERT_TRUE(device.SetSettings(settings)) << device.LastError().Text();
  const termios mode = terminal.Mode();
  EXPECT_NE(mode.c_iflag & INPCK, 0u);
  EXPECT_NE(mode.c_iflag & PARMRK, 0u);
  // IGNPAR would discard bad bytes without a mark, and ISTRIP would cut the eighth bit, so that
  // 0xFF could no longer be told.
  EXPECT_EQ(mode.c_iflag & (IGNPAR | ISTRIP), 0u);

  // Through the real terminal: the driver doubles 0xFF, the device gives it back once.
  const Bytes real = {'A', 0xFF, 0x00, 'B', 0xFF};
  terminal.Send(real);
  Bytes got;
  // The bytes may arrive in pieces, so reading goes on until all five are there; the number of
  // tries is bounded so that a lost byte fails the test instead of hanging it.
  for (int tries = 0; got.size() < real.size() && tries < 100; ++tries) {
    if (device.WaitForInput(2000) != WaitResult::kInput) break;
    unsigned char buffer[16];
    const long count = device.Read(buffer, sizeof buffer);
    if (count > 0) got.insert(got.end(), buffer, buffer + count);
  }
  EXPECT_EQ(got, real);
  EXPECT_EQ(device.ReceiveErrors(), 0u);

  // Marks as a driver sends them, cut anywhere across reads.
  struct Row {
    std::vector<Bytes> reads;
    Bytes expected;
    std::size_t errors;
  };
  // In the fourth row 0xFF 0xFF gives one real 0xFF, then 0xFF 0x00 0x7E is dropped and counted.
  // The last 0xFF of that read means nothing until the next read brings its partner, which makes
  // the second real 0xFF. The device has to carry such a half mark over.
  for (const Row& row : {
           Row{{{'A', 0xFF, 0x00, 'X', 'B'}}, {'A', 'B'}, 1},
           Row{{{'A', 0xFF}, {0x00, 0x00, 'B'}}, {'A', 'B'}, 1},
           Row{{{0xFF}, {0x00}, {'X'}, {'C'}}, {'C'}, 1},
           Row{{{0xFF, 0xFF, 0xFF, 0x00, 0x7E, 0xFF}, {0xFF}}, {0xFF, 0xFF}, 1},
           Row{{{0xFF, 0x00, 0x01, 0xFF, 0x00, 0x02}}, {}, 2},
       }) {
    FakeSystemCalls calls;
    std::size_t next = 0;
    // Hands out one chunk per call and then reports EAGAIN, so the cuts between reads fall exactly
    // where the row puts them.
    calls.read = [&](int, void* buffer, std::size_t size) -> ssize_t {
      if (next == row.reads.size()) return FakeSystemCalls::Fail(EAGAIN);
      const Bytes& chunk = row.reads[next++];
      const std::size_t count = std::min(size, chunk.size());
      std::memcpy(buffer, chunk.data(), count);
      return static_cast<ssize_t>(count);
    };
    // The count runs on over the rows, so each row is judged by the difference.
    const std::size_t errors_before = device.ReceiveErrors();
    Bytes delivered;
    // One read more than there are chunks, so that the empty port is met too. A read that brings
    // only part of a mark may deliver nothing, which is why 0 is accepted.
    for (std::size_t i = 0; i < row.reads.size() + 1; ++i) {
      unsigned char buffer[16];
      const long count = device.Read(buffer, sizeof buffer);
      ASSERT_GE(count, 0) << device.LastError().Text();
      delivered.insert(delivered.end(), buffer, buffer + count);
    }
    EXPECT_EQ(delivered, row.expected) << "row with " << row.reads.size() << " reads";
    EXPECT_EQ(device.ReceiveErrors() - errors_before, row.errors);
  }

  // Without parity checking nothing is marked: 0xFF 0x00 are two data bytes.
  settings.parity_check = false;
  ASSERT_TRUE(device.SetSettings(settings));
  EXPECT_EQ(terminal.Mode().c_iflag & (INPCK | PARMRK), 0u);
  FakeSystemCalls calls;
  bool read_once = false;
  calls.read = [&](int, void* buffer, std::size_t) -> ssize_t {
    if (read_once) return FakeSystemCalls::Fail(EAGAIN);
    read_once = true;
    // The X is no hex digit, so it ends the escape: the bytes are 0xFF, 0x00 and 'X'. With
    // checking on they would be one mark and deliver nothing.
    std::memcpy(buffer, "\xFF\x00X", 3);
    return 3;
  };
  unsigned char buffer[16];
  // The count alone settles it: a dropped mark would give 0.
  EXPECT_EQ(device.Read(buffer, sizeof buffer), 3);
}

TEST_F(SerialDeviceTest, ImpossibleSettingsFailAndChangeNothing) {
  SerialSettings settings;
  ASSERT_TRUE(device.GetSettings(settings));
  settings.baud_rate = 19200;
  ASSERT_TRUE(device.SetSettings(settings));

  // The unary plus turns each lambda into a plain function pointer, which gives the braced list a
  // single element type.
  for (auto change :
       {+[](SerialSettings& s) { s.baud_rate = 12345; },
        +[](SerialSettings& s) { s.baud_rate = 0; }, +[](SerialSettings& s) { s.byte_size = 9; },
        +[](SerialSettings& s) { s.byte_size = 4; }}) {
    SerialSettings wrong = settings;
    change(wrong);
    EXPECT_FALSE(device.SetSettings(wrong));
    EXPECT_EQ(device.LastError().number, EINVAL);
    const termios mode = terminal.Mode();
    // The rate set before the loop must survive each refusal.
    EXPECT_EQ(cfgetospeed(&mode), B19200);
  }
}

// A pseudo-terminal has no DTR or RTS line to move. Requests for them must still succeed, or no
// such terminal could be set up with them.
TEST_F(SerialDeviceTest, ModemLinesAreToleratedOnAPseudoTerminal) {
  EXPECT_TRUE(device.SetDtr(true));
  EXPECT_TRUE(device.SetDtr(false));
  SerialSettings settings;
  ASSERT_TRUE(device.GetSettings(settings));
  settings.dtr_control = LineControl::kHandshake;
  settings.rts_control = LineControl::kDisable;
  EXPECT_TRUE(device.SetSettings(settings)) << device.LastError().Text();
}

// A result of 0 means that nothing is there now, not that the device is lost. The five bytes come
// as 3 and then 2, and the next read gives 0 again.
TEST_F(SerialDeviceTest, ReadsWhatHasArrivedWithoutWaiting) {
  char buffer[64];
  EXPECT_EQ(device.Read(buffer, sizeof buffer), 0) << "nothing yet";
  terminal.Send("hello");
  // Bytes cross to the device's side in their own time, so the test waits before it counts them.
  ASSERT_EQ(device.WaitForInput(2000), WaitResult::kInput);
  platform::SerialStatus status;
  ASSERT_TRUE(device.ClearErrors(&status));
  EXPECT_EQ(status.input_queued, 5u);
  EXPECT_EQ(device.Read(buffer, 3), 3);
  EXPECT_EQ(std::string(buffer, 3), "hel");
  EXPECT_EQ(device.Read(buffer, sizeof buffer), 2);
  EXPECT_EQ(device.Read(buffer, sizeof buffer), 0);
  EXPECT_FALSE(device.IsGone());
}

// With a silent far end the read gives up after 20 ms and returns 0. With 2000 ms it returns as
// soon as the byte sent from the other thread is there, without waiting for the buffer to fill.
TEST_F(SerialDeviceTest, ReadTimeoutWaitsForTheFirstByte) {
  device.SetTimeouts({.read_ms = 20, .write_ms = 100});
  char buffer[8];
  EXPECT_EQ(device.Read(buffer, sizeof buffer), 0);
  // Sends from another thread because the read blocks this one.
  std::thread far_end([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    terminal.Send("x");
  });
  device.SetTimeouts({.read_ms = 2000, .write_ms = 100});
  EXPECT_EQ(device.Read(buffer, sizeof buffer), 1);
  far_end.join();
}

TEST_F(SerialDeviceTest, WritesReachTheFarEnd) {
  const std::string text = "$$SI\r\n";
  EXPECT_EQ(device.Write(text.data(), text.size()), static_cast<long>(text.size()));
  EXPECT_EQ(terminal.Receive(text.size()), Bytes(text.begin(), text.end()));
}

// The block is 1 << 20, or 1048576, bytes, more than the terminal holds while nobody reads. The
// write returns the part that was taken, not -1, and LastError tells that time ran out; a full
// port is not a lost one.
TEST_F(SerialDeviceTest, WriteWaitIsBoundedWhenNobodyReads) {
  device.SetTimeouts({.read_ms = 0, .write_ms = 30});
  const std::string block(1 << 20, 'x');
  const long taken = device.Write(block.data(), block.size());
  EXPECT_GT(taken, 0);
  EXPECT_LT(taken, static_cast<long>(block.size()));
  EXPECT_EQ(device.LastError().number, ETIMEDOUT);
  EXPECT_FALSE(device.IsGone());
}

TEST_F(SerialDeviceTest, PurgeDiscardsReceivedBytes) {
  terminal.Send("stale");
  // The bytes must have arrived before the purge; any that came later would rightly survive it.
  ASSERT_EQ(device.WaitForInput(2000), WaitResult::kInput);
  ASSERT_TRUE(device.Purge(true, true));
  char buffer[8];
  EXPECT_EQ(device.Read(buffer, sizeof buffer), 0);
}

// A small read takes what has arrived from the device at once; the rest is still input: it is
// counted, a wait ends on it at once, it comes in order, and a purge discards it.
TEST_F(SerialDeviceTest, BytesTakenAheadOfSmallReadsAreStillInput) {
  terminal.Send("abcdef");
  ASSERT_EQ(device.WaitForInput(2000), WaitResult::kInput);
  char buffer[8];
  ASSERT_EQ(device.Read(buffer, 2), 2);
  // The rest may already lie in the device's own buffer, where poll cannot see it, so the wait has
  // to look there first.
  EXPECT_EQ(device.WaitForInput(0), WaitResult::kInput);
  platform::SerialStatus status;
  ASSERT_TRUE(device.ClearErrors(&status));
  // Six sent less two read, wherever the four are held.
  EXPECT_EQ(status.input_queued, 4u);
  ASSERT_EQ(device.Read(buffer, 2), 2);
  EXPECT_EQ(std::string(buffer, 2), "cd");
  // Discards "ef", including what the device had taken ahead.
  ASSERT_TRUE(device.Purge(true, false));
  EXPECT_EQ(device.Read(buffer, sizeof buffer), 0);
  EXPECT_EQ(device.WaitForInput(0), WaitResult::kTimeout);

  terminal.Send("gh");
  ASSERT_EQ(device.WaitForInput(2000), WaitResult::kInput);
  ASSERT_EQ(device.Read(buffer, sizeof buffer), 2);
  EXPECT_EQ(std::string(buffer, 2), "gh") << "nothing purged comes back";
}

TEST_F(SerialDeviceTest, WaitEndsOnTimeoutOrCancel) {
  EXPECT_EQ(device.WaitForInput(10), WaitResult::kTimeout);

  // A cancel with no wait under way is remembered, so it cannot be lost between a caller's
  // decision to wait and the wait itself.
  device.CancelWait();  // before the wait: ends the next one
  EXPECT_EQ(device.WaitForInput(), WaitResult::kCancelled);

  std::atomic<bool> waiting{false};
  std::thread waiter([&] {
    // The flag is set just before the wait, so the cancel may come shortly before it or during it;
    // both must end it.
    waiting = true;
    EXPECT_EQ(device.WaitForInput(), WaitResult::kCancelled);
  });
  while (!waiting) std::this_thread::yield();
  device.CancelWait();
  waiter.join();
}

TEST_F(SerialDeviceTest, FarEndClosingIsAHangUp) {
  std::thread waiter([this] {
    // Either the wait or the read that follows it learns that the device is gone.
    WaitResult result = device.WaitForInput(5000);
    // The hang-up may first show as readable input. The read then fails, and the wait after it
    // must report the loss.
    if (result == WaitResult::kInput) {
      char buffer[8];
      EXPECT_EQ(device.Read(buffer, sizeof buffer), -1);
      result = device.WaitForInput(5000);
    }
    EXPECT_EQ(result, WaitResult::kHangUp);
  });
  terminal.CloseMaster();
  waiter.join();
  EXPECT_TRUE(device.IsGone());
  EXPECT_TRUE(device.LastError());
  const char byte = 0;
  // The device is lost, so no byte may be reported as written; whether the result is 0 or -1 is
  // left open.
  EXPECT_LE(device.Write(&byte, 1), 0);

  device.Close();
  PseudoTerminal other;
  ASSERT_TRUE(device.Open(other.Name()));
  EXPECT_FALSE(device.IsGone()) << "a new open starts afresh";
}

// EAGAIN only says that no byte is there, so it reads as 0. EIO and ENODEV mean that the device
// has gone, and that must stay so for the wait that follows.
TEST_F(SerialDeviceTest, InjectedReadFailuresAreKept) {
  struct Row {
    int number;
    long result;
    bool gone;
  };
  for (const Row& row : {Row{EAGAIN, 0, false}, Row{EIO, -1, true}, Row{ENODEV, -1, true}}) {
    FakeSystemCalls calls;
    calls.read = [&](int, void*, std::size_t) { return FakeSystemCalls::Fail(row.number); };
    SerialDevice fresh;
    PseudoTerminal other;
    ASSERT_TRUE(fresh.Open(other.Name()));
    char buffer[8];
    EXPECT_EQ(fresh.Read(buffer, sizeof buffer), row.result) << row.number;
    EXPECT_EQ(fresh.IsGone(), row.gone) << row.number;
    if (row.gone) {
      EXPECT_STREQ(fresh.LastError().call, "read");
      EXPECT_EQ(fresh.LastError().number, row.number);
      // This wait has no time limit, so going to poll for a device that stays silent could block
      // for good.
      EXPECT_EQ(fresh.WaitForInput(), WaitResult::kHangUp) << "does not wait on a lost device";
    }
  }
}

TEST_F(SerialDeviceTest, InjectedHangUpEndsTheWait) {
  FakeSystemCalls calls;
  // The port is expected last in the array, so only that entry gets the hang-up and the others
  // stay quiet.
  calls.poll = [](pollfd* fds, nfds_t count, int) {
    for (nfds_t i = 0; i < count; ++i) fds[i].revents = i == count - 1 ? POLLHUP : 0;
    return 1;
  };
  EXPECT_EQ(device.WaitForInput(), WaitResult::kHangUp);
  EXPECT_TRUE(device.IsGone());
}

// A wake descriptor that poll reports as invalid can never end a wait: the wait fails at once
// instead of polling it again and again.
TEST_F(SerialDeviceTest, InvalidWakeDescriptorFailsTheWait) {
  FakeSystemCalls calls;
  int polls = 0;
  // Entry 0 is the wake descriptor. poll returns at once for an invalid descriptor, so waiting
  // again would spin without end.
  calls.poll = [&](pollfd* fds, nfds_t count, int) {
    if (++polls > 100) return 0;  // the wait would loop for ever: let it end as a time-out
    for (nfds_t i = 0; i < count; ++i) fds[i].revents = i == 0 ? POLLNVAL : 0;
    return 1;
  };
  EXPECT_EQ(device.WaitForInput(), WaitResult::kError) << "after " << polls << " polls";
  EXPECT_EQ(polls, 1);
  EXPECT_STREQ(device.LastError().call, "poll");
  // poll itself succeeded here, so the device has to supply this error number from the POLLNVAL
  // flag.
  EXPECT_EQ(device.LastError().number, EBADF);
}

// The eight bytes take sixteen calls: eight refused and eight that take one byte each. The write
// must go on from the first byte not yet taken.
TEST_F(SerialDeviceTest, ShortWritesAndEagainAreRetried) {
  FakeSystemCalls calls;
  int call = 0;
  calls.write = [&](int fd, const void* data, std::size_t) -> ssize_t {
    // Every other call the port is busy; otherwise it takes one byte.
    if (call++ % 2 == 0) return FakeSystemCalls::Fail(EAGAIN);
    // Passes on to the real call, so the far end can show that no byte was lost, doubled or put
    // out of order.
    return calls.RealWrite(fd, data, 1);
  };
  const std::string text = "ABCDEFGH";
  EXPECT_EQ(device.Write(text.data(), text.size()), 8);
  EXPECT_EQ(terminal.Receive(8), Bytes(text.begin(), text.end()));
}

// Both errors fail the write and are kept in LastError, but only EIO marks the device as gone;
// after EINVAL it is still there.
TEST_F(SerialDeviceTest, InjectedWriteFailures) {
  struct Row {
    int number;
    bool gone;
  };
  for (const Row& row : {Row{EIO, true}, Row{EINVAL, false}}) {
    FakeSystemCalls calls;
    calls.write = [&](int, const void*, std::size_t) { return FakeSystemCalls::Fail(row.number); };
    SerialDevice fresh;
    PseudoTerminal other;
    ASSERT_TRUE(fresh.Open(other.Name()));
    EXPECT_EQ(fresh.Write("x", 1), -1);
    EXPECT_STREQ(fresh.LastError().call, "write");
    EXPECT_EQ(fresh.LastError().number, row.number);
    EXPECT_EQ(fresh.IsGone(), row.gone);
  }
}

}  // namespace
