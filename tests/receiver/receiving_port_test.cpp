/*
 * Drives a ReceivingPort over a pseudo-terminal on which the test plays the receiver. Bytes sent
 * from the terminal come out of Take as pieces: sentences, replies and noise, along with reports
 * of a missing reply or a lost device. In the other direction queued commands leave one at a time,
 * the next going out once the waiting one is answered or given up. The port reads on its own
 * between calls, so the tests wait with deadlines for what it produces.
 */
#include <gtest/gtest.h>
#include <termios.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/support/pseudo_terminal.h"
#include "tarvo/platform/main_window.h"
#include "tarvo/receiver/receiving_port.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using tarvo::ReceivedPiece;
using tarvo::ReceivingPort;
using test_support::Bytes;
using test_support::PseudoTerminal;

// The two digits after the star are the NMEA checksum, the XOR of the characters between "$" and
// "*": 0x47 here and 0x6A in the sentence below.
const std::string kGga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
const std::string kRmc = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n";
// The receiver's reply to command 41: "@", code, length 3, status 0 and the sum 0x006C.
const std::string kReply41 = "\x40\x29\x03\x00\x00\x6c\x00\r\n"s;

// Gives each test a new terminal and a port already open on it. A fatal failure in SetUp keeps the
// test body from running.
class ReceivingPortTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(port->Open(terminal.Name(), 115200)) << port->OpenFailure(); }

  // The next piece, taken the way an application loops, waiting at most the time given.
  std::optional<ReceivedPiece> Next(std::chrono::milliseconds wait = 3000ms) {
    const auto until = std::chrono::steady_clock::now() + wait;
    // The deadline is tested only between takes, so a call may overrun it by about one 100 ms
    // slice.
    while (std::chrono::steady_clock::now() < until) {
      auto piece = port->Take(100ms);
      if (piece) return piece;
    }
    return std::nullopt;
  }

  // The command codes of the frames the receiver got.
  std::vector<int> CommandsSent(int quiet_ms = 100) {
    // Reading takes the bytes off the terminal, so a later call reports only newer frames.
    const Bytes bytes = terminal.ReceiveAll(quiet_ms);
    std::vector<int> codes;
    std::size_t at = 0;
    // A frame without payload has 8 bytes, the least that can be parsed. Command 41 alone advances
    // by 8, command 30 with two argument bytes by 10.
    while (at + 8 <= bytes.size()) {
      codes.push_back(bytes[at + 1]);
      at += bytes[at + 3] + bytes[at + 4] * 256u + 8;
    }
    return codes;
  }

  // Members are destroyed in reverse order, so the port goes before the terminal it has open. It
  // is held by pointer so that a test can replace it.
  PseudoTerminal terminal;
  std::unique_ptr<ReceivingPort> port = std::make_unique<ReceivingPort>();
};

TEST_F(ReceivingPortTest, OpensWithTheReceiversFraming) {
  const termios mode = terminal.Mode();
  EXPECT_EQ(cfgetispeed(&mode), B115200);
  EXPECT_EQ(mode.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(mode.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
  // With IXON set, the bytes 0x11 and 0x13 would be taken as flow control and be missing from
  // binary replies.
  EXPECT_EQ(mode.c_iflag & (IXON | IXOFF), 0u);

  EXPECT_FALSE(port->Open(terminal.Name(), 9600));  // open already: nothing changes
  EXPECT_EQ(port->OpenFailure(), "cannot open " + terminal.Name() + ": the port is open already");
  const termios unchanged = terminal.Mode();
  EXPECT_EQ(cfgetispeed(&unchanged), B115200);
}

TEST_F(ReceivingPortTest, HandsOverSentencesRepliesAndNoiseInOrder) {
  const auto before = std::chrono::system_clock::now();
  // The first 30 characters end in "01131", inside the longitude, so the sentence has to be joined
  // across two writes.
  terminal.Send(kGga.substr(0, 30));
  std::this_thread::sleep_for(20ms);
  terminal.Send(kGga.substr(30) + "\x01\x02"s + kRmc + kReply41);
  std::vector<ReceivedPiece> pieces;
  while (pieces.size() < 4) {
    auto piece = Next();
    ASSERT_TRUE(piece) << "after " << pieces.size() << " pieces";
    pieces.push_back(*piece);
  }
  EXPECT_EQ(pieces[0].kind, ReceivedPiece::kSentence);
  EXPECT_EQ(pieces[0].bytes, kGga);
  EXPECT_EQ(pieces[1].kind, ReceivedPiece::kNoise);
  EXPECT_EQ(pieces[1].bytes, "\x01\x02"s);
  EXPECT_EQ(pieces[2].bytes, kRmc);
  EXPECT_EQ(pieces[3].kind, ReceivedPiece::kReply);
  // These 7 bytes are the 4 of the header and the 3 its length announces. The CR LF behind them is
  // not part of the piece, and the final Take shows that it is not reported as noise either.
  EXPECT_EQ(pieces[3].bytes, kReply41.substr(0, 7));
  EXPECT_EQ(pieces[3].command, -1);  // no command was waiting for it
  for (const ReceivedPiece& piece : pieces) {
    EXPECT_GE(piece.arrival, before);
    EXPECT_LE(piece.arrival, std::chrono::system_clock::now());
  }
  EXPECT_FALSE(port->Take(50ms));
}

TEST_F(ReceivingPortTest, SendsOneCommandPerReply) {
  platform::MainWindow window;  // an application's own window gets no reply timer
  platform::InstallMainWindow(&window);
  port->QueueCommand(41);
  port->QueueCommand(30, "C1 C2");
  port->vGetFlashInfo();  // the base class's requests join the same queue
  // Three commands are queued, but the second and third must stay back while 41 is unanswered.
  EXPECT_EQ(CommandsSent(), std::vector<int>{41});
  EXPECT_TRUE(port->CommandPending());

  terminal.Send(kReply41);
  auto reply = Next();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->kind, ReceivedPiece::kReply);
  EXPECT_EQ(reply->command, 41);
  EXPECT_EQ(CommandsSent(), std::vector<int>{30});

  terminal.Send(kReply41);  // whatever its code, a whole reply settles the command waiting
  reply = Next();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->command, 30);
  EXPECT_EQ(CommandsSent(), std::vector<int>{15});
  EXPECT_TRUE(window.Timers().empty());
  // The installed window is a local of this test, so its pointer is withdrawn before the window
  // goes out of scope.
  platform::InstallMainWindow(nullptr);
}

TEST_F(ReceivingPortTest, ACommandWithoutReplyIsGivenUpAfterTheReplyTime) {
  // Taken before the command is queued, so the time measured below cannot come out shorter than
  // the port's own wait.
  const auto sent = std::chrono::steady_clock::now();
  port->QueueCommand(41);
  port->QueueCommand(15);
  EXPECT_EQ(CommandsSent(), std::vector<int>{41});
  terminal.Send(kGga);  // sentences do not settle a command
  auto piece = Next();
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->kind, ReceivedPiece::kSentence);

  // This wait has to outlast kReplyTime, or the test would stop before the port gives the command
  // up.
  piece = Next(5000ms);
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->kind, ReceivedPiece::kNoReply);
  EXPECT_EQ(piece->command, 41);
  EXPECT_GE(std::chrono::steady_clock::now() - sent, ReceivingPort::kReplyTime);
  EXPECT_EQ(CommandsSent(), std::vector<int>{15});
  EXPECT_TRUE(port->CommandPending());
}

TEST_F(ReceivingPortTest, ReportsDeviceLossOnceAfterWhatCameBefore) {
  port->QueueCommand(41);
  // Seeing the frame arrive ensures that 41 is already waiting for its reply when the device goes
  // away.
  CommandsSent();
  terminal.Send(kGga + "$GPRMC,1235");
  // Gives the port time to read both parts before the far end closes.
  std::this_thread::sleep_for(50ms);
  terminal.CloseMaster();

  std::vector<ReceivedPiece> pieces;
  // The emptiness test comes first because back() on an empty vector is undefined.
  while (pieces.empty() || pieces.back().kind != ReceivedPiece::kDeviceLost) {
    auto piece = Next();
    ASSERT_TRUE(piece) << "no device loss reported";
    pieces.push_back(*piece);
  }
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].bytes, kGga);
  EXPECT_EQ(pieces[1].kind, ReceivedPiece::kNoise);  // the sentence the loss cut short
  EXPECT_EQ(pieces[1].bytes, "$GPRMC,1235");
  // The loss also ends the wait for 41, and the three pieces show that no kNoReply is reported for
  // it.
  EXPECT_FALSE(port->CommandPending());
  EXPECT_FALSE(port->Take(100ms));  // reported once; later takes wait and find nothing
}

TEST_F(ReceivingPortTest, AFullQueueDropsTheOldestAndCounts) {
  port = std::make_unique<ReceivingPort>(4);
  ASSERT_TRUE(port->Open(terminal.Name(), 115200));
  std::string stream;
  for (int i = 0; i < 10; ++i) stream += "$GPZDA,00000" + std::to_string(i) + "\r\n";
  terminal.Send(stream);
  const auto until = std::chrono::steady_clock::now() + 3s;
  // Only the counter is polled here: a Take would free a place in the queue and change how many
  // pieces are dropped.
  while (port->Dropped() < 6 && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(port->Dropped(), 6u);
  // Ten sentences into four places drop numbers 0 to 5 and leave 6 to 9, oldest first.
  for (int i = 6; i < 10; ++i) {
    auto piece = port->Take(0ms);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->bytes, "$GPZDA,00000" + std::to_string(i) + "\r\n");
  }
  EXPECT_FALSE(port->Take(0ms));
}

TEST(ReceivingPort, SaysWhyItCannotOpen) {
  ReceivingPort port;
  EXPECT_FALSE(port.Open("/dev/tarvo-no-such-device", 9600));
  EXPECT_EQ(port.OpenFailure(), "cannot open /dev/tarvo-no-such-device: no such device");
  EXPECT_FALSE(port.Take(10ms));
}

}  // namespace
