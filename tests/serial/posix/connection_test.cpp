/*
 * Runs CTTYnew against a pseudo-terminal and checks opening, reading, writing, losing the device
 * and closing. Bytes sent from the terminal's far end reach the connection's reader thread, which
 * hands them to ReadProc; Recording stores them under a lock, so a test waits for blocks instead
 * of guessing at timing. Holding the first ReadProc call stops the reader at a known point for the
 * tests of queueing, loss and closing. FakeSystemCalls steps in between to count or fail calls. A
 * connection must be closed before the hooks or the overriding object its reader uses are gone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/support/fake_system_calls.h"
#include "platform/support/process_resources.h"
#include "platform/support/pseudo_terminal.h"
#include "serial/support/recording_connection.h"
#include "tarvo/platform/event.h"
#include "tarvo/platform/message_box.h"
#include "tarvo/serial/open_failure.h"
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
  // The steady clock keeps the deadline right even if the system time is changed during the wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Members are destroyed in reverse order, so the connection closes and its reader stops before the
// settings and the terminal go away. Keep the connection declared last.
class ConnectionTest : public testing::Test {
 protected:
  void Open(int english = 1) {
    settings = SettingsFor(terminal.Name());
    // A failed ASSERT returns from Open only, not from the test that called it; the test goes on
    // with a closed connection.
    ASSERT_NE(connection.OpenConnection(&settings, english), 0)
        << connection.m_hComm.LastError().Text();
  }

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

  EXPECT_EQ(connection.OpenConnection(&settings, 0), 0) << "already open";
  EXPECT_EQ(connection.m_bEnglishLocale, 1) << "not even the locale flag changes";

  connection.CloseConnection();
  EXPECT_EQ(connection.m_bOpen, 0);
  EXPECT_EQ(connection.m_bConnected, 0);
  EXPECT_EQ(connection.m_pReaderThread, nullptr);
  EXPECT_FALSE(connection.m_hComm.IsOpen());

  Open(0);
  EXPECT_EQ(connection.m_bEnglishLocale, 0);
  // Bytes arriving now show that the second open started a working reader, not just that the flags
  // were set again.
  terminal.Send("again");
  EXPECT_EQ(connection.WaitForBytes(5), Bytes({'a', 'g', 'a', 'i', 'n'}));
}

TEST_F(ConnectionTest, FailedOpenLeavesNothingOpen) {
  struct Row {
    std::string port;
    std::uint32_t rate;
  };
  // The two rows fail at different stages: the first path does not exist, while the second port
  // exists and only its rate, 12345, is refused, so there the port has to be given back.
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
  termios mode = terminal.Mode();
  EXPECT_EQ(cfgetospeed(&mode), B57600);
  EXPECT_NE(mode.c_cflag & CSTOPB, 0u);
  EXPECT_NE(mode.c_cflag & CRTSCTS, 0u);
  EXPECT_NE(mode.c_iflag & IXON, 0u);
  EXPECT_NE(mode.c_iflag & IXOFF, 0u);
  EXPECT_EQ(mode.c_cc[VSTART], 0x11);
  EXPECT_EQ(mode.c_cc[VSTOP], 0x13);

  EXPECT_NE(connection.bChangeBaydrate(115200), 0);
  mode = terminal.Mode();
  EXPECT_EQ(cfgetospeed(&mode), B115200);
  EXPECT_NE(mode.c_cflag & CSTOPB, 0u) << "only the rate changes";
  // A refused rate must leave the earlier one in force, so the port is read again and still has to
  // show 115200.
  EXPECT_EQ(connection.bChangeBaydrate(12345), 0);
  mode = terminal.Mode();
  EXPECT_EQ(cfgetospeed(&mode), B115200);

  connection.CloseConnection();
  EXPECT_EQ(connection.bChangeBaydrate(9600), 0) << "no port";
  EXPECT_EQ(connection.SetupConnection(&settings), 0);
}

TEST_F(ConnectionTest, SixHundredWaitingBytesArriveAs256And256And88) {
  // Set before Open, because the reader thread reads this plain bool once it runs.
  connection.hold_first = true;
  Open();
  // This single byte becomes block 0 and keeps the reader inside ReadProc, so the burst below can
  // pile up in the port untouched.
  terminal.Send("!");
  ASSERT_EQ(connection.WaitForBlocks(1).size(), 1u);  // the reader now waits in ReadProc

  Bytes burst(600);
  // The cast wraps at 256, so the burst is 0 to 255 twice and then 0 to 87. 0xFF therefore occurs
  // twice, at 255 and 511, which explains the two extra queued bytes mentioned below.
  for (std::size_t i = 0; i < burst.size(); ++i) burst[i] = static_cast<std::uint8_t>(i);
  terminal.Send(burst);
  // Releasing the reader before the whole burst is queued could give it shorter blocks, and the
  // sizes 256, 256 and 88 would no longer be certain.
  ASSERT_TRUE(Eventually([&] {
    platform::SerialStatus status;
    // 0xFF waits in the queue doubled while parity is checked: 602 bytes hold the 600.
    return connection.m_hComm.ClearErrors(&status) && status.input_queued >= 600;
  }));
  connection.Release();

  const std::vector<Bytes> blocks = connection.WaitForBlocks(4);
  ASSERT_EQ(blocks.size(), 4u);
  EXPECT_EQ(blocks[1].size(), 256u);
  EXPECT_EQ(blocks[2].size(), 256u);
  EXPECT_EQ(blocks[3].size(), 88u);
  Bytes joined;
  // Starts at 1 to leave out block 0, the "!" that held the reader.
  for (std::size_t i = 1; i < blocks.size(); ++i) {
    joined.insert(joined.end(), blocks[i].begin(), blocks[i].end());
  }
  EXPECT_EQ(joined, burst);
}

TEST_F(ConnectionTest, DefaultReadProcMarksReceiptUntilClosed) {
  // Uses CTTYnew itself instead of the recording class, to see its own ReadProc at work. The
  // fixture's connection stays closed, so the terminal is free for this one.
  CTTYnew plain;
  settings = SettingsFor(terminal.Name());
  ASSERT_NE(plain.OpenConnection(&settings, 1), 0);
  EXPECT_EQ(plain.m_bReceived, 0);
  terminal.Send("x");
  EXPECT_TRUE(Eventually([&] { return plain.m_bReceived == 1; }));
  plain.CloseConnection();
  EXPECT_EQ(plain.m_bReceived, 0);
}

TEST_F(ConnectionTest, NotifyWithoutTheCharacterFlagReadsNothing) {
  connection.m_bConnected = 1;  // as if open, without a reader thread
  // Cleared first, so that finding it set afterwards proves OnCommNotify signals completion even
  // when it has read nothing.
  connection.m_hNotifyDone.Reset();
  EXPECT_EQ(connection.OnCommNotify(0, 0xFFFB), 0);
  EXPECT_TRUE(connection.m_hNotifyDone.IsSet());
  // A count of 0 is met at once, so this takes a snapshot of the blocks without waiting.
  EXPECT_TRUE(connection.WaitForBlocks(0).empty());
  // Undoes the flag set by hand, so the connection is destroyed in the closed state it really has.
  connection.m_bConnected = 0;
}

TEST_F(ConnectionTest, WritingOnAClosedConnectionWritesNothing) {
  EXPECT_EQ(connection.WriteCommByte('x'), 0);
  EXPECT_EQ(connection.SendBlock("abc", 3), 0);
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
  // The count is an upper limit, and a NUL ends the block but is itself sent. "ABC" with 4 or 50
  // gives four bytes, the last one the terminator; with 2 it gives "AB". The text "AB\0CD" with 5
  // stops after its inner NUL and gives three. Zero and negative counts send nothing. The expected
  // strings carry an explicit length because a plain literal would be cut at the NUL.
  for (const Row& row :
       {Row{"ABC", 3, "ABC"}, Row{"ABC", 4, std::string("ABC\0", 4)},
        Row{"ABC", 50, std::string("ABC\0", 4)}, Row{"ABC", 2, "AB"}, Row{"ABC", 0, ""},
        Row{"ABC", -5, ""}, Row{std::string("AB\0CD", 5), 5, std::string("AB\0", 3)},
        Row{long_text, 150, long_text}}) {
    EXPECT_EQ(connection.SendBlock(row.text, row.count), static_cast<int>(row.expected.size()));
    const Bytes sent = terminal.Receive(row.expected.size(), 60000);
    EXPECT_EQ(std::string(sent.begin(), sent.end()), row.expected) << row.count;
  }
  // A row that sent more than it should shows here, before the last byte.
  EXPECT_EQ(connection.WriteCommByte('z'), 1);
  EXPECT_EQ(terminal.Receive(1, 60000), Bytes{'z'});
}

// A device that stops taking bytes: each byte would wait out the write time-out, so a block
// stops at the first byte not taken and answers the count sent before it.
TEST_F(ConnectionTest, SendBlockStopsAtTheFirstByteNotTaken) {
  Open();
  // With the device side full, no further byte can be taken until the far end reads.
  ASSERT_GT(terminal.FillDeviceSide(), 0u);
  FakeSystemCalls calls;
  std::atomic<int> write_waits{0};
  // Counts only waits of a single descriptor for room to write; other polls pass through
  // uncounted. The counter is atomic because the reader thread may enter this hook too.
  calls.poll = [&](pollfd* fds, nfds_t count, int timeout) {
    if (count == 1 && (fds[0].events & POLLOUT)) ++write_waits;
    return calls.RealPoll(fds, count, timeout);
  };
  // 'A' waits out the time-out and is not taken, so the answer is 0 and the other twelve bytes are
  // not tried. That makes one wait instead of thirteen.
  EXPECT_EQ(connection.SendBlock("ABCDEFGHIJKLM", 13), 0);
  EXPECT_EQ(write_waits, 1) << "one time-out, not one per byte";
  EXPECT_EQ(connection.m_hComm.LastError().number, ETIMEDOUT);
  // A time-out is not a lost device: the connection stays usable, as the "ok" sent below shows.
  EXPECT_EQ(connection.m_hComm.IsGone(), false);

  const Bytes filler = terminal.ReceiveAll();  // the far end reads again
  // The filler consists of 'f' only, so a count equal to its size means that no letter of the
  // stopped block got into the queue.
  EXPECT_EQ(std::count(filler.begin(), filler.end(), 'f'), static_cast<long>(filler.size()))
      << "no byte of the stopped block follows";
  EXPECT_EQ(connection.SendBlock("ok", 2), 2);
  EXPECT_EQ(terminal.Receive(2), Bytes({'o', 'k'}));
}

TEST_F(ConnectionTest, WriteFailuresStillAnswerOne) {
  Open();
  FakeSystemCalls calls;
  calls.write = [](int, const void*, std::size_t) { return FakeSystemCalls::Fail(EIO); };
  // An answer of 1 does not mean the byte was written: here write fails with EIO and only
  // LastError tells. A closed connection answers 0 instead.
  EXPECT_EQ(connection.WriteCommByte('x'), 1);
  EXPECT_STREQ(connection.m_hComm.LastError().call, "write");
}

// The far end goes away: the reader thread must end instead of waiting on a dead device.
class DeviceLossTest : public ConnectionTest {
 protected:
  // Members of this class are destroyed before those of ConnectionTest, so the hooks and the
  // counter would go while the connection's reader might still call them. Closing here ends the
  // reader first.
  void TearDown() override { connection.CloseConnection(); }
  // Counts the reader's calls, to show that nothing spins once the device is gone.
  void CountCalls() {
    // The hook forwards to the real call, so behaviour is unchanged. Tests call CountCalls before
    // Open, so that the hooks are in place when the reader starts.
    calls.poll = [this](pollfd* fds, nfds_t count, int timeout) {
      ++system_calls;
      return calls.RealPoll(fds, count, timeout);
    };
    calls.read = [this](int fd, void* buffer, std::size_t size) {
      ++system_calls;
      return calls.RealRead(fd, buffer, size);
    };
  }
  // Waits for the loss flag, then takes the call count twice, 30 ms apart. Equal counts mean the
  // reader has stopped calling poll and read; a reader spinning on the dead device would raise the
  // second one.
  void ExpectReaderEndedQuietly() {
    ASSERT_TRUE(Eventually([&] { return connection.m_bDeviceLost == 1; }));
    const int settled = system_calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(system_calls, settled) << "the reader keeps calling the system";
    EXPECT_TRUE(connection.m_hComm.IsGone());
    connection.CloseConnection();
    EXPECT_EQ(connection.m_bOpen, 0);
    EXPECT_EQ(connection.m_pReaderThread, nullptr);

    // A successful open again starts afresh: no loss is left from the device before.
    PseudoTerminal other;
    _DcdTx wanted = SettingsFor(other.Name());
    ASSERT_NE(connection.OpenConnection(&wanted, 1), 0) << connection.m_hComm.LastError().Text();
    EXPECT_EQ(connection.m_bDeviceLost, 0);
    EXPECT_FALSE(connection.m_hComm.IsGone());
    // Closed here because the local terminal is destroyed when this helper returns, before
    // TearDown runs.
    connection.CloseConnection();
  }

  FakeSystemCalls calls;
  std::atomic<int> system_calls{0};
};

// Covers an idle reader: nothing was sent, so the hang-up alone has to bring it out of its wait.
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
  std::thread far_end([&] {
    const std::string chunk(64, 'd');
    while (!stop) {
      // Stops at the first failed write, so the thread cannot loop on an error until stop is set.
      if (::write(terminal.Master(), chunk.data(), chunk.size()) < 0) break;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  // 512 bytes are eight chunks of 64, so the reader is known to be in the middle of a stream when
  // the far end goes.
  connection.WaitForBytes(512);
  stop = true;
  // Joined before the master is closed, so the thread never writes to a descriptor that is closed
  // or already reused.
  far_end.join();
  terminal.CloseMaster();
  ExpectReaderEndedQuietly();
  const char byte = 'x';
  EXPECT_EQ(connection.WriteCommByte(byte), 0) << "closed";
}

TEST_F(DeviceLossTest, FarEndClosesWhileReadProcHoldsABlock) {
  CountCalls();
  connection.hold_first = true;
  Open();
  terminal.Send("first");
  ASSERT_EQ(connection.WaitForBlocks(1).size(), 1u);  // the reader now waits in ReadProc
  // The device goes while the reader is busy in ReadProc, so it can notice the loss only after
  // Release lets it return to the port.
  terminal.CloseMaster();
  connection.Release();
  ExpectReaderEndedQuietly();
}

TEST_F(DeviceLossTest, InjectedErrorsEndTheReader) {
  struct Row {
    int read_error;  // 0: the wait itself fails
    bool message_box;
  };
  // The first two rows let poll report the byte and then fail the read; these end the reader
  // without a message. In the last row poll itself fails with EINVAL, and the message "NO" is
  // expected exactly once.
  for (const Row& row : {Row{EIO, false}, Row{ENXIO, false}, Row{0, true}}) {
    std::vector<std::string> shown;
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
    // Makes the terminal readable, so that the reader gets past the real poll and reaches the
    // failing read.
    other.Send("x");
    EXPECT_TRUE(Eventually([&] { return victim.m_bDeviceLost == 1; })) << row.read_error;
    victim.CloseConnection();
    // The handler refers to the local vector shown, so the previous one is put back before that
    // vector goes out of scope. The connection is closed by then, so no reader is left to add a
    // message.
    platform::SetMessageBoxHandler(previous);
    EXPECT_EQ(shown, row.message_box ? std::vector<std::string>{"NO"} : std::vector<std::string>{});
  }
}

TEST_F(ConnectionTest, OpenFailuresSayWhy) {
  Open();  // this connection has the terminal: another one finds it in use
  // Permissions do not stop root, but a read-only system attribute refuses writing to anyone.
  std::string forbidden;
  std::string temporary;
  if (geteuid() != 0) {
    // mkstemp writes the generated name over the X characters, so this has to be a writable array.
    char path[] = "/tmp/tarvo-forbidden-XXXXXX";
    const int file = mkstemp(path);
    ASSERT_GE(file, 0);
    ::close(file);
    ASSERT_EQ(chmod(path, 0), 0);
    // Only a file created here is also recorded in temporary. The system path chosen for root goes
    // into forbidden alone, so the unlink below cannot touch it.
    forbidden = temporary = path;
  } else if (access("/sys/devices/system/cpu/online", F_OK) == 0) {
    forbidden = "/sys/devices/system/cpu/online";
  }
  struct Row {
    std::string port;
    const char* reason;
  };
  std::vector<Row> rows = {{"/dev/no-such-port", "no such device"},
                           {terminal.Name(), "in use by another program"}};
  if (!forbidden.empty()) rows.push_back({forbidden, "permission denied"});
  for (const Row& row : rows) {
    Connection other;
    _DcdTx wanted = SettingsFor(row.port);
    EXPECT_EQ(other.OpenConnection(&wanted, 1), 0) << row.port;
    EXPECT_EQ(other.m_bOpen, 0);
    EXPECT_EQ(other.m_pReaderThread, nullptr);
    EXPECT_FALSE(other.m_hComm.IsOpen());
    // The failed open has left the connection closed, yet LastError still holds the reason, and
    // the text is built from it.
    const std::string why = tarvo::serial::DescribeOpenFailure(row.port, other.m_hComm.LastError());
    EXPECT_NE(why.find(row.reason), std::string::npos) << why;
  }
  if (!temporary.empty()) unlink(temporary.c_str());

  terminal.Send("still");
  EXPECT_EQ(connection.WaitForBytes(5).size(), 5u) << "the connection that has it works on";
  // Comes last, so a run without the permission row has still made the other checks.
  if (forbidden.empty()) GTEST_SKIP() << "no path here refuses root: permission row left out";
}

// CloseConnection from the application's thread while ReadProc runs waits for ReadProc to
// return, and no block is delivered after the close began.
TEST_F(ConnectionTest, CloseFromAnotherThreadWaitsForReadProc) {
  connection.hold_first = true;
  Open();
  terminal.Send("a");
  ASSERT_EQ(connection.WaitForBlocks(1).size(), 1u);  // ReadProc now waits for Release
  // Queued while ReadProc is held. If the reader went back to the port after the close began, this
  // would turn up as a second block.
  terminal.Send("more");
  std::atomic<bool> closed{false};
  std::thread closer([&] {
    connection.CloseConnection();
    closed = true;
  });
  // The connected flag drops at the start of the close, before the wait for ReadProc. Waiting for
  // it makes sure the closer is really inside CloseConnection when closed is checked.
  ASSERT_TRUE(Eventually([&] { return connection.m_bConnected == 0; }));
  EXPECT_FALSE(closed) << "closed while ReadProc still ran";
  EXPECT_EQ(connection.WriteCommByte('w'), 0) << "no writing once the close began";
  connection.Release();
  closer.join();
  EXPECT_TRUE(closed);
  EXPECT_EQ(connection.m_bOpen, 0);
  EXPECT_EQ(connection.m_pReaderThread, nullptr);
  EXPECT_EQ(connection.WaitForBlocks(0).size(), 1u) << "a block after the close began";
}

// A connection that closes itself, or deletes itself, from inside its own ReadProc.
class SelfEnding : public CTTYnew {
 public:
  enum Action { kClose, kDelete };
  SelfEnding(Action action, std::shared_ptr<platform::Event> done)
      : action_(action), done_(std::move(done)) {}
  // Closes here, while the ReadProc override still belongs to a living object; the base destructor
  // would be too late, as ClosesTooLate shows.
  ~SelfEnding() override { CloseConnection(); }

  void ReadProc(char*, int) override {
    ++calls;
    if (action_ == kDelete) {
      // Deleting the object destroys done_ too, so the event is kept alive by a local copy. After
      // the delete no member may be touched, hence the immediate return.
      const std::shared_ptr<platform::Event> done = done_;
      delete this;
      done->Set();
      return;
    }
    // This runs on the reader thread, which cannot wait for its own end. The call therefore only
    // disconnects: m_bOpen stays 1 until another thread closes.
    CloseConnection();
    open_after_close = m_bOpen;
    connected_after_close = m_bConnected.load();
    written_after_close = WriteCommByte('w');
    // Signalled last, so the test reads the three results only after they are stored.
    done_->Set();
  }

  std::atomic<int> calls{0};
  // -1 marks a result that was never stored, since 0 and 1 are both real answers.
  std::atomic<int> open_after_close{-1};
  std::atomic<int> connected_after_close{-1};
  std::atomic<int> written_after_close{-1};

 private:
  Action action_;
  std::shared_ptr<platform::Event> done_;
};

TEST(ConnectionFromReadProc, CloseIsDeferredUntilTheReaderHasStopped) {
  PseudoTerminal terminal;
  auto done = std::make_shared<platform::Event>();
  SelfEnding connection(SelfEnding::kClose, done);
  _DcdTx settings = SettingsFor(terminal.Name());
  ASSERT_NE(connection.OpenConnection(&settings, 1), 0);
  terminal.Send("x");
  ASSERT_TRUE(done->Wait(10000)) << "ReadProc never ran";
  EXPECT_EQ(connection.open_after_close, 1) << "the port closes on the application's thread";
  EXPECT_EQ(connection.connected_after_close, 0);
  EXPECT_EQ(connection.written_after_close, 0);
  // Arrives after the connection closed itself; the count of one call checked below shows that it
  // is not delivered.
  terminal.Send("y");
  EXPECT_EQ(connection.OpenConnection(&settings, 1), 0) << "open until closed from outside";

  connection.CloseConnection();  // finishes the close: the reader has ended
  EXPECT_EQ(connection.m_bOpen, 0);
  EXPECT_EQ(connection.m_pReaderThread, nullptr);
  EXPECT_FALSE(connection.m_hComm.IsOpen());
  EXPECT_EQ(connection.calls, 1) << "ReadProc ran after it closed the connection";
  ASSERT_NE(connection.OpenConnection(&settings, 1), 0) << "and it opens again";
  connection.CloseConnection();
}

TEST(ConnectionFromReadProc, DeleteLetsTheReaderEndWithoutTheObject) {
  PseudoTerminal terminal;
  // Taken before the connection exists. Once the object has deleted itself there is no thread
  // handle left to ask, so the end of the reader is seen by the process returning to this number.
  const std::size_t threads_before = test_support::ProcessResources::Now().threads;
  auto done = std::make_shared<platform::Event>();
  auto* connection = new SelfEnding(SelfEnding::kDelete, done);
  _DcdTx settings = SettingsFor(terminal.Name());
  ASSERT_NE(connection->OpenConnection(&settings, 1), 0);
  // From here on the reader may delete the object at any moment, so the pointer is not used again
  // and the test does not delete it.
  terminal.Send("x");
  ASSERT_TRUE(done->Wait(10000)) << "ReadProc never ran";
  EXPECT_TRUE(Eventually([&] {
    return test_support::ProcessResources::Now().threads == threads_before;
  })) << "the reader thread did not end";
  CTTYnew next;  // the device was closed with the object
  EXPECT_NE(next.OpenConnection(&settings, 1), 0) << next.m_hComm.LastError().Text();
}

// A derived connection that leaves closing to the base destructor: by then its ReadProc may
// run on a destroyed object. A debug build stops there and says what a derived class must do.
class ClosesTooLate : public CTTYnew {
 public:
  void ReadProc(char*, int) override {}
};

TEST(ConnectionDeathTest, DerivedConnectionMustCloseInItsOwnDestructor) {
  // This style runs the death test in a freshly started process, which matters because the
  // statement starts a reader thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  PseudoTerminal terminal;
  _DcdTx settings = SettingsFor(terminal.Name());
  // The connection is destroyed at the end of the inner block, and that is where a debug build has
  // to stop with this text. With NDEBUG defined the macro just runs the block and expects no
  // death.
  EXPECT_DEBUG_DEATH(
      {
        ClosesTooLate connection;
        EXPECT_NE(connection.OpenConnection(&settings, 1), 0);
      },
      "call CloseConnection in its own destructor");
}

TEST(Connection, IsNotNt) {
  EXPECT_EQ(CTTYnew().IsNT(), 0);
}

}  // namespace
