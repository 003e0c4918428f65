/*
 * Tests CTTYnew over a pseudo-terminal: the test plays the far end through PseudoTerminal while
 * the connection's reader thread takes in what arrives. Recording collects the received blocks, so
 * a test can wait for them and, with hold_first, stop the reader at the first. Since the reader
 * works on its own thread, changes it makes are awaited with Eventually and not checked at once.
 * FakeSystemCalls stands in for poll, read and write where calls have to be counted or made to
 * fail.
 */
#include <gtest/gtest.h>
#include <termios.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/support/fake_system_calls.h"
#include "platform/support/pseudo_terminal.h"
#include "serial/support/recording_connection.h"
#include "tarvo/platform/message_box.h"
#include "tarvo/serial/tty_new.h"

namespace {

using test_support::Bytes;
using test_support::FakeSystemCalls;
using test_support::PseudoTerminal;
using test_support::SettingsFor;
using Connection = test_support::Recording<CTTYnew>;

// Waits up to a minute (time enough on the slowest build) for a condition another thread
// makes true.
template <typename Condition>
bool Eventually(Condition condition) {
  // The steady clock keeps the limit right when the system time is changed. The condition runs on
  // the calling thread about once a millisecond, so it may read only what the other thread shares
  // properly.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

class ConnectionTest : public testing::Test {
 protected:
  // An ASSERT in this helper ends the helper alone: after a failed open the calling test goes on.
  void Open(int english = 1) {
    settings = SettingsFor(terminal.Name());
    ASSERT_NE(connection.OpenConnection(&settings, english), 0)
        << connection.m_hComm.LastError().Text();
  }

  // Members are destroyed in reverse order, so the connection goes before the terminal it is
  // attached to.
  PseudoTerminal terminal;
  _DcdTx settings;
  Connection connection;
};

TEST_F(ConnectionTest, OpenCloseAndOpenAgain) {
  EXPECT_EQ(connection.m_bOpen, 0);
  connection.CloseConnection();  // closed: nothing happens
  Open(1);
  EXPECT_EQ(connection.m_bOpen, 1);
  EXPECT_EQ(connection.m_bConnected, 1);
  EXPECT_NE(connection.m_pReaderThread, nullptr);

  // A second open while the first holds is refused with 0 and must leave the running connection as
  // it is.
  EXPECT_EQ(connection.OpenConnection(&settings, 0), 0) << "already open";
  EXPECT_EQ(connection.m_bEnglishLocale, 1) << "not even the locale flag changes";

  connection.CloseConnection();
  EXPECT_EQ(connection.m_bOpen, 0);
  EXPECT_EQ(connection.m_bConnected, 0);
  EXPECT_EQ(connection.m_pReaderThread, nullptr);
  EXPECT_FALSE(connection.m_hComm.IsOpen());

  // The same object has to work again after a close, with a new reader thread that delivers data
  // and the new locale flag.
  Open(0);
  EXPECT_EQ(connection.m_bEnglishLocale, 0);
  terminal.Send("again");
  EXPECT_EQ(connection.WaitForBytes(5), Bytes({'a', 'g', 'a', 'i', 'n'}));
}

TEST_F(ConnectionTest, FailedOpenLeavesNothingOpen) {
  struct Row {
    std::string port;
    std::uint32_t rate;
  };
  // The two rows fail at different stages: the first port does not exist, while the second one
  // does but its rate of 12345 is refused. In the second case the port may already be open and has
  // to be closed again.
  for (const Row& row : {Row{"/dev/no-such-port", 9600}, Row{terminal.Name(), 12345}}) {
    _DcdTx wrong = SettingsFor(row.port, row.rate);
    EXPECT_EQ(connection.OpenConnection(&wrong, 1), 0) << row.port << " " << row.rate;
    EXPECT_EQ(connection.m_bOpen, 0);
    EXPECT_EQ(connection.m_bConnected, 0);
    EXPECT_FALSE(connection.m_hComm.IsOpen());
  }
  EXPECT_EQ(connection.OpenConnection(nullptr, 1), 0);
  Open();  // the rejected attempt released the port
}

TEST_F(ConnectionTest, SettingsReachThePortWhereTheSystemKeepsThem) {
  settings = SettingsFor(terminal.Name(), 57600);
  settings.nStopBits = 2;
  settings.bRtsCts = 1;
  settings.bXonXoff = 1;
  ASSERT_NE(connection.OpenConnection(&settings, 1), 0);
  // The mode is read from the terminal, not from the connection, so it shows what reached the
  // system.
  termios mode = terminal.Mode();
  EXPECT_EQ(cfgetospeed(&mode), B57600);
  EXPECT_NE(mode.c_cflag & CSTOPB, 0u);
  EXPECT_NE(mode.c_cflag & CRTSCTS, 0u);
  EXPECT_NE(mode.c_iflag & IXON, 0u);
  EXPECT_NE(mode.c_iflag & IXOFF, 0u);
  // 0x11 and 0x13 are the usual XON and XOFF characters.
  EXPECT_EQ(mode.c_cc[VSTART], 0x11);
  EXPECT_EQ(mode.c_cc[VSTOP], 0x13);

  EXPECT_NE(connection.bChangeBaydrate(115200), 0);
  mode = terminal.Mode();
  EXPECT_EQ(cfgetospeed(&mode), B115200);
  EXPECT_NE(mode.c_cflag & CSTOPB, 0u) << "only the rate changes";
  // A refused rate must leave the port at the last good one, 115200.
  EXPECT_EQ(connection.bChangeBaydrate(12345), 0);
  mode = terminal.Mode();
  EXPECT_EQ(cfgetospeed(&mode), B115200);

  connection.CloseConnection();
  EXPECT_EQ(connection.bChangeBaydrate(9600), 0) << "no port";
  EXPECT_EQ(connection.SetupConnection(&settings), 0);
}

TEST_F(ConnectionTest, SixHundredWaitingBytesArriveAs256And256And88) {
  // Must be set before the open, which starts the reader. Holding it at the first block lets the
  // burst pile up in the port's queue; otherwise the block sizes would depend on timing.
  connection.hold_first = true;
  Open();
  terminal.Send("!");
  ASSERT_EQ(connection.WaitForBlocks(1).size(), 1u);  // the reader now waits in ReadProc

  Bytes burst(600);
  // The cast wraps at 256, so all byte values occur, among them control characters such as 0x11
  // and 0x13 that have to arrive as plain data.
  for (std::size_t i = 0; i < burst.size(); ++i) burst[i] = static_cast<std::uint8_t>(i);
  terminal.Send(burst);
  // The reader may go on only when all 600 bytes are queued. It then takes 256, 256 and the
  // remaining 600 - 512 = 88. The status is looked at only if ClearErrors succeeded.
  ASSERT_TRUE(Eventually([&] {
    platform::SerialStatus status;
    return connection.m_hComm.ClearErrors(&status) && status.input_queued == 600;
  }));
  connection.Release();

  const std::vector<Bytes> blocks = connection.WaitForBlocks(4);
  ASSERT_EQ(blocks.size(), 4u);
  EXPECT_EQ(blocks[1].size(), 256u);
  EXPECT_EQ(blocks[2].size(), 256u);
  EXPECT_EQ(blocks[3].size(), 88u);
  Bytes joined;
  // Block 0 is the "!" that held the reader, so the burst starts at index 1.
  for (std::size_t i = 1; i < blocks.size(); ++i) {
    joined.insert(joined.end(), blocks[i].begin(), blocks[i].end());
  }
  EXPECT_EQ(joined, burst);
}

TEST_F(ConnectionTest, DefaultReadProcMarksReceiptUntilClosed) {
  CTTYnew plain;
  settings = SettingsFor(terminal.Name());
  ASSERT_NE(plain.OpenConnection(&settings, 1), 0);
  EXPECT_EQ(plain.m_bReceived, 0);
  terminal.Send("x");
  // The reader thread sets the flag some time after the byte is sent, so the test waits for it;
  // closing sets it back to 0.
  EXPECT_TRUE(Eventually([&] { return plain.m_bReceived == 1; }));
  plain.CloseConnection();
  EXPECT_EQ(plain.m_bReceived, 0);
}

TEST_F(ConnectionTest, NotifyWithoutTheCharacterFlagReadsNothing) {
  connection.m_bConnected = 1;  // as if open, without a reader thread
  // The event is cleared first, so finding it set afterwards shows that OnCommNotify set it even
  // though it read nothing.
  connection.m_hNotifyDone.Reset();
  // 0xFFFB has every one of its 16 bits set except 0x0004, so no other flag may lead to a read.
  EXPECT_EQ(connection.OnCommNotify(0, 0xFFFB), 0);
  EXPECT_TRUE(connection.m_hNotifyDone.IsSet());
  EXPECT_TRUE(connection.WaitForBlocks(0).empty());
  // Undoes the flag set by hand, so the fixture does not end with a connection that claims to be
  // connected.
  connection.m_bConnected = 0;
}

TEST_F(ConnectionTest, WritingOnAClosedConnectionWritesNothing) {
  // The calls are tried both before the first open and after a close, and the terminal must have
  // received nothing from either.
  EXPECT_EQ(connection.WriteCommByte('x'), 0);
  connection.SendBlock("abc", 3);
  Open();
  connection.CloseConnection();
  EXPECT_EQ(connection.WriteCommByte('y'), 0);
  EXPECT_EQ(connection.ReadCommBlock(nullptr, 10), 0);
  EXPECT_TRUE(terminal.ReceiveAll(20).empty());
}

TEST_F(ConnectionTest, SendBlockSendsTheTextUpToItsEnd) {
  Open();
  const std::string long_text(150, 'L');  // longer than the old 100-byte working copy
  struct Row {
    std::string text;
    int count;
    std::string expected;
  };
  // The count is an upper limit, and sending also stops after the first zero byte, which is itself
  // sent. "ABC" with 50 sends 4 bytes, the terminating zero included, and "AB\0CD" with 5 sends 3.
  // A count of 0 or less sends nothing.
  for (const Row& row :
       {Row{"ABC", 3, "ABC"}, Row{"ABC", 4, std::string("ABC\0", 4)},
        Row{"ABC", 50, std::string("ABC\0", 4)}, Row{"ABC", 2, "AB"}, Row{"ABC", 0, ""},
        Row{"ABC", -5, ""}, Row{std::string("AB\0CD", 5), 5, std::string("AB\0", 3)},
        Row{long_text, 150, long_text}}) {
    connection.SendBlock(row.text, row.count);
    const Bytes sent = terminal.Receive(row.expected.size(), 60000);
    EXPECT_EQ(std::string(sent.begin(), sent.end()), row.expected) << row.count;
  }
  // A row that sent more than it should shows here, before the last byte.
  EXPECT_EQ(connection.WriteCommByte('z'), 1);
  EXPECT_EQ(terminal.Receive(1, 60000), Bytes{'z'});
}

TEST_F(ConnectionTest, WriteFailuresStillAnswerOne) {
  Open();
  FakeSystemCalls calls;
  calls.write = [](int, const void*, std::size_t) { return FakeSystemCalls::Fail(EIO); };
  // On an open port the answer is 1 even though the write failed, so 1 does not mean the byte went
  // out; the failure shows only in LastError. A closed port answers 0.
  EXPECT_EQ(connection.WriteCommByte('x'), 1);
  EXPECT_STREQ(connection.m_hComm.LastError().call, "write");
}

// The far end goes away: the reader thread must end instead of waiting on a dead device.
class DeviceLossTest : public ConnectionTest {
 protected:
  // The hooks and the counter belong to this class and are destroyed before the connection in the
  // base class. Closing here ends the reader first, also when a failed ASSERT has cut the test
  // short, so it cannot call into destroyed hooks.
  void TearDown() override { connection.CloseConnection(); }
  // Counts the reader's calls, to show that nothing spins once the device is gone.
  void CountCalls() {
    // The real call still does the work, so counting does not change what the reader sees. The
    // hooks have to be in place before Open starts the reader thread.
    calls.poll = [this](pollfd* fds, nfds_t count, int timeout) {
      ++system_calls;
      return calls.RealPoll(fds, count, timeout);
    };
    calls.read = [this](int fd, void* buffer, std::size_t size) {
      ++system_calls;
      return calls.RealRead(fd, buffer, size);
    };
  }
  void ExpectReaderEndedQuietly() {
    ASSERT_TRUE(Eventually([&] { return connection.m_bDeviceLost == 1; }));
    // Taken once the loss is reported. A reader still looping would raise the counter during the
    // 30 ms that follow.
    const int settled = system_calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(system_calls, settled) << "the reader keeps calling the system";
    EXPECT_TRUE(connection.m_hComm.IsGone());
    connection.CloseConnection();
    EXPECT_EQ(connection.m_bOpen, 0);
    EXPECT_EQ(connection.m_pReaderThread, nullptr);
  }

  FakeSystemCalls calls;
  // Raised on the reader thread and read by the test, hence atomic.
  std::atomic<int> system_calls{0};
};

TEST_F(DeviceLossTest, FarEndClosesWhileTheReaderWaits) {
  CountCalls();
  Open();
  terminal.CloseMaster();
  ExpectReaderEndedQuietly();
}

TEST_F(DeviceLossTest, FarEndClosesWhileDataFlows) {
  CountCalls();
  Open();
  std::atomic<bool> stop{false};
  // Sends 64 bytes about every 200 microseconds, so the device goes away after a steady flow; the
  // wait for 512 bytes takes at least eight of these chunks.
  std::thread far_end([&] {
    const std::string chunk(64, 'd');
    while (!stop) {
      if (::write(terminal.Master(), chunk.data(), chunk.size()) < 0) break;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  connection.WaitForBytes(512);
  stop = true;
  // The thread must be finished before CloseMaster, or it could write to a descriptor that is
  // already closed.
  far_end.join();
  terminal.CloseMaster();
  ExpectReaderEndedQuietly();
  const char byte = 'x';
  EXPECT_EQ(connection.WriteCommByte(byte), 0) << "closed";
}

TEST_F(DeviceLossTest, InjectedErrorsEndTheReader) {
  struct Row {
    int read_error;  // 0: the wait itself fails
    bool message_box;
  };
  for (const Row& row : {Row{EIO, false}, Row{ENXIO, false}, Row{0, true}}) {
    std::vector<std::string> shown;
    // The handler refers to shown, which lives for one row, so the previous handler is put back
    // before the row ends, and after the close that ends the reader.
    const auto previous =
        platform::SetMessageBoxHandler([&](const std::string& text) { shown.push_back(text); });
    FakeSystemCalls faults;
    if (row.read_error) {
      faults.read = [&](int, void*, std::size_t) { return FakeSystemCalls::Fail(row.read_error); };
    } else {
      faults.poll = [](pollfd*, nfds_t, int) {
        return static_cast<int>(FakeSystemCalls::Fail(EINVAL));
      };
    }
    Connection victim;
    PseudoTerminal other;
    _DcdTx wanted = SettingsFor(other.Name());
    ASSERT_NE(victim.OpenConnection(&wanted, 1), 0);
    // The byte makes the port readable, so the real poll returns and the reader gets to the
    // failing read. In the last row poll fails without it.
    other.Send("x");
    EXPECT_TRUE(Eventually([&] { return victim.m_bDeviceLost == 1; })) << row.read_error;
    victim.CloseConnection();
    platform::SetMessageBoxHandler(previous);
    // A failed read ends the reader silently, while a failed wait shows one message box with the
    // text "NO".
    EXPECT_EQ(shown, row.message_box ? std::vector<std::string>{"NO"} : std::vector<std::string>{});
  }
}

TEST(Connection, IsNotNt) {
  EXPECT_EQ(CTTYnew().IsNT(), 0);
}

}  // namespace
