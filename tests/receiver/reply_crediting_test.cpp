// Replies credited by the command code they carry, on a far end that plays the receiver: a
// pseudo-terminal, or under Wine the COM port com_port_player.py plays (--record).
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "far_end.h"
#include "receiver/support/receiver_pieces.h"
#include "tarvo/receiver/command_frame.h"
#include "tarvo/receiver/receiving_port.h"

namespace {

using namespace std::chrono_literals;
using tarvo::ReceivedPiece;
using tarvo::ReceivingPort;
using test_support::kReply41;
using test_support::ReplyTo;

class RepliesByCode : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(port.Open(far_end.Name(), 115200)) << port.OpenFailure(); }

  // The receiver gets the frame of the command with the code and no argument.
  void ExpectSent(unsigned char code) {
    const test_support::Bytes frame = tarvo::receiver::BuildFrame(code, {});
    EXPECT_EQ(far_end.Receive(frame.size(), 30000), frame) << "command " << int(code);
  }

  // The next piece, which the far end's bytes sent just before make.
  std::optional<ReceivedPiece> Next() { return port.Take(30s); }

  test_support::FarEnd far_end;
  ReceivingPort port;
};

TEST_F(RepliesByCode, ALateReplyIsItsOwnCommandsAndSettlesNoOther) {
  port.QueueCommand(41);
  port.QueueCommand(15);
  ExpectSent(41);
  std::optional<ReceivedPiece> piece = port.Take(10s);  // the receiver is silent
  ASSERT_TRUE(piece);
  ASSERT_EQ(piece->kind, ReceivedPiece::kNoReply);
  EXPECT_EQ(piece->command, 41);
  ExpectSent(15);

  far_end.Send(kReply41);  // after its reply time, while 15 waits
  piece = Next();
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->kind, ReceivedPiece::kLateReply);
  EXPECT_EQ(piece->command, 41);
  EXPECT_EQ(piece->bytes, kReply41.substr(0, 7));
  EXPECT_TRUE(port.CommandPending());

  far_end.Send(kReply41);  // a command has one reply: a second is nobody's
  piece = Next();
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->kind, ReceivedPiece::kReply);
  EXPECT_TRUE(piece->unsolicited);
  EXPECT_EQ(piece->command, -1);
  EXPECT_TRUE(port.CommandPending());

  far_end.Send(ReplyTo(15));
  piece = Next();
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->kind, ReceivedPiece::kReply);
  EXPECT_FALSE(piece->unsolicited);
  EXPECT_EQ(piece->command, 15);
  EXPECT_FALSE(port.CommandPending());
}

TEST_F(RepliesByCode, AReplyWithAnotherCodeSettlesNothing) {
  port.QueueCommand(15);
  port.QueueCommand(41);
  ExpectSent(15);
  far_end.Send(ReplyTo(30));
  std::optional<ReceivedPiece> piece = Next();
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->kind, ReceivedPiece::kReply);
  EXPECT_TRUE(piece->unsolicited);
  EXPECT_EQ(piece->command, -1);
  EXPECT_EQ(piece->ReplyCode(), 30);
  EXPECT_TRUE(port.CommandPending());
  EXPECT_TRUE(far_end.Receive(1, 100).empty()) << "the next command went out";

  far_end.Send(ReplyTo(15));
  piece = Next();
  ASSERT_TRUE(piece);
  EXPECT_FALSE(piece->unsolicited);
  EXPECT_EQ(piece->command, 15);
  ExpectSent(41);
}

}  // namespace
