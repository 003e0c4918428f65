#include <gtest/gtest.h>
#include <termios.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/support/pseudo_terminal.h"
#include "receiver/support/receiver_pieces.h"
#include "tarvo/platform/main_window.h"
#include "tarvo/receiver/receiving_port.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using tarvo::ReceivedPiece;
using tarvo::ReceivingPort;
using test_support::Bytes;
using test_support::PseudoTerminal;

using test_support::kGga;
using test_support::kMixedBytes;
using test_support::kReply41;
using test_support::kRmc;

class ReceivingPortTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(port->Open(terminal.Name(), 115200)) << port->OpenFailure(); }

  // The next piece, taken the way an application loops, waiting at most the time given.
  std::optional<ReceivedPiece> Next(std::chrono::milliseconds wait = 30000ms) {
    const auto until = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < until) {
      auto piece = port->Take(100ms);
      if (piece) return piece;
    }
    return std::nullopt;
  }

  // The pieces up to and including the report of the device's loss.
  std::vector<ReceivedPiece> UntilDeviceLost() {
    std::vector<ReceivedPiece> pieces;
    while (pieces.empty() || pieces.back().kind != ReceivedPiece::kDeviceLost) {
      auto piece = Next();
      if (!piece) {
        ADD_FAILURE() << "no device loss reported after " << pieces.size() << " pieces";
        break;
      }
      pieces.push_back(*piece);
    }
    return pieces;
  }

  // The command codes of the next frames the receiver gets, each waited for. The port writes
  // on the calling thread, so a frame sent too early is already there: nothing more may follow.
  std::vector<int> CommandsSent(std::size_t frames) {
    std::vector<int> codes;
    for (std::size_t i = 0; i < frames; ++i) {
      const Bytes header = terminal.Receive(5, 30000);
      if (header.size() < 5) {
        ADD_FAILURE() << "frame " << i + 1 << " of " << frames << " did not come";
        return codes;
      }
      codes.push_back(header[1]);
      const std::size_t rest = header[3] + header[4] * 256u + 3;  // payload, XOR, CR LF
      EXPECT_EQ(terminal.Receive(rest, 30000).size(), rest) << "frame " << i + 1 << " cut short";
    }
    EXPECT_TRUE(terminal.Receive(1, 50).empty()) << "more than " << frames << " frames sent";
    return codes;
  }

  PseudoTerminal terminal;
  std::unique_ptr<ReceivingPort> port = std::make_unique<ReceivingPort>();
};

TEST_F(ReceivingPortTest, OpensWithTheReceiversFraming) {
  const termios mode = terminal.Mode();
  EXPECT_EQ(cfgetispeed(&mode), B115200);
  EXPECT_EQ(mode.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(mode.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
  EXPECT_EQ(mode.c_iflag & (IXON | IXOFF), 0u);

  EXPECT_FALSE(port->Open(terminal.Name(), 9600));  // open already: nothing changes
  EXPECT_EQ(port->OpenFailure(), "cannot open " + terminal.Name() + ": the port is open already");
  const termios unchanged = terminal.Mode();
  EXPECT_EQ(cfgetispeed(&unchanged), B115200);
}

TEST_F(ReceivingPortTest, HandsOverSentencesRepliesAndNoiseInOrder) {
  const auto before = std::chrono::system_clock::now();
  terminal.Send(kMixedBytes.substr(0, 30));
  std::this_thread::sleep_for(20ms);  // likely a block of its own; the pieces are the same if not
  terminal.Send(kMixedBytes.substr(30));
  std::vector<ReceivedPiece> pieces;
  while (pieces.size() < 4) {
    auto piece = Next();
    ASSERT_TRUE(piece) << "after " << pieces.size() << " pieces";
    pieces.push_back(*piece);
  }
  test_support::ExpectMixedPieces(pieces);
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
  EXPECT_EQ(CommandsSent(1), std::vector<int>{41});
  EXPECT_TRUE(port->CommandPending());

  terminal.Send(kReply41);
  auto reply = Next();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->kind, ReceivedPiece::kReply);
  EXPECT_EQ(reply->command, 41);
  EXPECT_EQ(CommandsSent(1), std::vector<int>{30});

  terminal.Send(test_support::ReplyTo(30));
  reply = Next();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->kind, ReceivedPiece::kReply);
  EXPECT_EQ(reply->command, 30);
  EXPECT_EQ(CommandsSent(1), std::vector<int>{15});
  EXPECT_TRUE(window.Timers().empty());
  platform::InstallMainWindow(nullptr);
}

// Whether the application polls or waits in one long Take on a silent receiver, the reply
// time running out wakes it: the kNoReply comes near the reply time, not at the end of a wait.
TEST_F(ReceivingPortTest, ACommandWithoutReplyIsGivenUpAfterTheReplyTime) {
  for (const bool one_long_take : {false, true}) {
    SCOPED_TRACE(one_long_take ? "one long Take" : "Take polled");
    const auto sent = std::chrono::steady_clock::now();
    port->QueueCommand(41);
    port->QueueCommand(15);
    EXPECT_EQ(CommandsSent(1), std::vector<int>{41});
    std::optional<ReceivedPiece> piece;
    if (one_long_take) {
      piece = port->Take(10s);
    } else {
      terminal.Send(kGga);  // sentences do not settle a command
      piece = Next();
      ASSERT_TRUE(piece);
      EXPECT_EQ(piece->kind, ReceivedPiece::kSentence);
      piece = Next();
    }
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->kind, ReceivedPiece::kNoReply);
    EXPECT_EQ(piece->command, 41);
    EXPECT_GE(std::chrono::steady_clock::now() - sent, ReceivingPort::kReplyTime);
    EXPECT_LT(std::chrono::steady_clock::now(), sent + 5s);
    EXPECT_EQ(CommandsSent(1), std::vector<int>{15});
    EXPECT_TRUE(port->CommandPending());
    terminal.Send(test_support::ReplyTo(15));  // nothing waits when the next row begins
    const std::optional<ReceivedPiece> reply = Next();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->command, 15);
  }
}

TEST_F(ReceivingPortTest, ReportsDeviceLossOnceAfterWhatCameBefore) {
  port->QueueCommand(41);
  CommandsSent(1);
  // Bytes of one write reach the reader in one read: once the first sentence is handed over,
  // the rest is in the port, and the far end may close without taking it away.
  terminal.Send(kGga + "$GPRMC,1235");
  const auto first = Next();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->bytes, kGga);
  terminal.CloseMaster();

  const std::vector<ReceivedPiece> pieces = UntilDeviceLost();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].kind, ReceivedPiece::kNoise);  // the sentence the loss cut short
  EXPECT_EQ(pieces[0].bytes, "$GPRMC,1235");
  EXPECT_FALSE(port->CommandPending());
  EXPECT_FALSE(port->Take(100ms));  // reported once; later takes wait and find nothing
}

// A stray "@" announcing a long reply holds back everything after it; what it held comes out
// as the pieces it is, whether the device goes away or the application closes the port.
TEST_F(ReceivingPortTest, WhatAFalseReplyStartHeldComesOutAtTheEnd) {
  const std::string false_start = "@\x01\x00\x01"s;  // a reply of 256 bytes, never sent
  for (const bool device_lost : {false, true}) {
    SCOPED_TRACE(device_lost ? "device lost" : "port closed");
    if (device_lost) {
      ASSERT_TRUE(port->Open(terminal.Name(), 115200)) << port->OpenFailure();
    }
    terminal.Send(kRmc + false_start + kGga + "$GPZDA,12");
    const auto first = Next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->bytes, kRmc);
    std::vector<ReceivedPiece> pieces;
    if (device_lost) {
      terminal.CloseMaster();
      pieces = UntilDeviceLost();
    } else {
      port->Close();
      while (auto piece = port->Take(0ms)) pieces.push_back(*piece);
    }
    ASSERT_EQ(pieces.size(), device_lost ? 4u : 3u);
    EXPECT_EQ(pieces[0].kind, ReceivedPiece::kNoise);
    EXPECT_EQ(pieces[0].bytes, false_start);
    EXPECT_EQ(pieces[1].kind, ReceivedPiece::kSentence);
    EXPECT_EQ(pieces[1].bytes, kGga);
    EXPECT_EQ(pieces[2].kind, ReceivedPiece::kNoise);
    EXPECT_EQ(pieces[2].bytes, "$GPZDA,12");
  }
}

// A receiver that ends its lines with a CR alone: each sentence comes as its CR LF twin would,
// the last when the next byte or the port's closing shows its CR stands alone, and a CR LF
// split between two reads is one line end.
TEST_F(ReceivingPortTest, ALoneCrEndsASentenceAsCrLfDoes) {
  const std::string gga = kGga.substr(0, kGga.size() - 2);
  const std::string rmc = kRmc.substr(0, kRmc.size() - 2);
  terminal.Send(gga + "\r");
  std::this_thread::sleep_for(20ms);  // likely a read of its own; the pieces are the same if not
  terminal.Send("\n" + rmc + "\r" + gga + "\r");
  std::vector<ReceivedPiece> pieces;
  for (int i = 0; i < 2; ++i) {
    auto piece = Next();
    ASSERT_TRUE(piece) << "after " << pieces.size() << " pieces";
    pieces.push_back(*piece);
  }
  EXPECT_FALSE(port->Take(50ms)) << "the last line's CR may yet be a CR LF's";
  port->Close();
  auto last = port->Take(0ms);
  ASSERT_TRUE(last) << "closing the port did not hand over the last line";
  pieces.push_back(*last);
  const std::string expected[] = {gga + "\r\n", rmc + "\r", gga + "\r"};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i].kind, ReceivedPiece::kSentence) << i;
    EXPECT_EQ(pieces[i].bytes, expected[i]) << i;
  }
  EXPECT_EQ(pieces[1].Sentence(), kRmc);
  EXPECT_EQ(pieces[2].Sentence(), kGga);
}

TEST_F(ReceivingPortTest, AFullQueueDropsTheOldestAndCounts) {
  port = std::make_unique<ReceivingPort>(4);
  ASSERT_TRUE(port->Open(terminal.Name(), 115200));
  std::string stream;
  for (int i = 0; i < 10; ++i) stream += "$GPZDA,00000" + std::to_string(i) + "\r\n";
  terminal.Send(stream);
  const auto until = std::chrono::steady_clock::now() + 30s;
  while (port->Dropped() < 6 && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(port->Dropped(), 6u);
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

  // A command that cannot go out is answered at once, not left to wait forever.
  const auto queued = std::chrono::steady_clock::now();
  port.QueueCommand(41);
  port.QueueCommand(15);
  for (const int code : {41, 15}) {
    const std::optional<ReceivedPiece> piece = port.Take(10s);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->kind, ReceivedPiece::kNoReply);
    EXPECT_EQ(piece->command, code);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - queued, ReceivingPort::kReplyTime);
  EXPECT_FALSE(port.CommandPending());
  EXPECT_FALSE(port.Take(10ms));
}

}  // namespace
