// A receiving port on a COM port: com_port_player.py (run with --record) links a
// pseudo-terminal into the Wine prefix as the port named in TARVO_TEST_SERIAL_PORT and plays
// the receiver, sending what the test asks it to.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "far_end.h"
#include "receiver/support/receiver_pieces.h"
#include "tarvo/receiver/receiving_port.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using tarvo::ReceivedPiece;
using tarvo::ReceivingPort;

using test_support::kGga;
using test_support::kReply41;
using test_support::kRmc;

// Each test has a port of its own, opened in SetUp. Members are destroyed in reverse order, so the
// port goes before the far end that feeds it.
class ReceiverOnComPort : public testing::Test {
 protected:
  // Without the variable the test is skipped before its body runs, and a failed open stops it here
  // too, so the bodies can count on an open port.
  void SetUp() override {
    const char* name = std::getenv("TARVO_TEST_SERIAL_PORT");
    if (name == nullptr) GTEST_SKIP() << "no port: run under com_port_player.py --record";
    name_ = name;
    ASSERT_TRUE(port.Open(name_, 115200)) << port.OpenFailure();
  }

  void Send(const std::string& bytes) { far_end_.Send(bytes); }

  // Pieces of other kinds met on the way are dropped, so a test that checks the order calls Take
  // itself. After half a minute without a match the result is nullopt, which callers assert on
  // before reading the piece.
  std::optional<ReceivedPiece> Next(ReceivedPiece::Kind kind) {
    return test_support::NextOfKind(port, kind);
  }

  std::string name_;
  test_support::FarEnd far_end_;
  ReceivingPort port;
};

TEST_F(ReceiverOnComPort, HandsOverSentencesRepliesAndNoiseInOrder) {
  Send(test_support::kMixedBytes);
  std::vector<ReceivedPiece> pieces;
  while (pieces.size() < 4) {
    const std::optional<ReceivedPiece> piece = port.Take(30s);
    ASSERT_TRUE(piece) << "after " << pieces.size() << " pieces";
    pieces.push_back(*piece);
  }
  test_support::ExpectMixedPieces(pieces);
}

TEST_F(ReceiverOnComPort, AReplySettlesTheCommandSentAndTheNextGoesOut) {
  // Both commands are queued before a reply is sent, so the first reply must be matched to 41, the
  // older one, and 15 stays pending until its own reply.
  port.QueueCommand(41);
  port.QueueCommand(15);
  EXPECT_TRUE(port.CommandPending());
  Send(kReply41);
  const std::optional<ReceivedPiece> reply = Next(ReceivedPiece::kReply);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->command, 41);
  Send(test_support::ReplyTo(15));
  const std::optional<ReceivedPiece> second = Next(ReceivedPiece::kReply);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->command, 15);
  EXPECT_FALSE(port.CommandPending());
}

TEST_F(ReceiverOnComPort, TheFarEndHangingUpIsADeviceLossAfterWhatCameBefore) {
  Send(kGga);
  ASSERT_TRUE(Next(ReceivedPiece::kSentence));
  // No reply to this command will come: the loss has to drop it, or CommandPending would stay
  // true.
  port.QueueCommand(41);
  far_end_.CloseMaster();
  ASSERT_TRUE(Next(ReceivedPiece::kDeviceLost));
  EXPECT_FALSE(port.CommandPending());
  EXPECT_FALSE(port.Take(100ms));  // reported once
}

TEST_F(ReceiverOnComPort, AfterAHangUpItReopensThePortThatIsBack) {
  // Set before the hang-up, so that the loss finds it on. The test above leaves it off and gets
  // nothing after kDeviceLost.
  port.ReopenWhenBack(true);
  far_end_.CloseMaster();  // the player puts a fresh terminal behind the name first
  ASSERT_TRUE(Next(ReceivedPiece::kDeviceLost));
  ASSERT_TRUE(Next(ReceivedPiece::kDeviceBack));
  Send(kRmc);
  const std::optional<ReceivedPiece> sentence = Next(ReceivedPiece::kSentence);
  ASSERT_TRUE(sentence);
  EXPECT_EQ(sentence->bytes, kRmc);
}

TEST_F(ReceiverOnComPort, ClosingEndsTheReaderAtOnce) {
  // The sentence proves that the reader is running before Close is timed.
  Send(kGga);
  ASSERT_TRUE(Next(ReceivedPiece::kSentence));
  const auto start = std::chrono::steady_clock::now();
  port.Close();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  EXPECT_TRUE(port.Open(name_, 115200)) << port.OpenFailure();
}

}  // namespace
