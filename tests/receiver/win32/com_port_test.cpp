// A receiving port on a COM port: com_port_player.py (run with --no-echo) links a
// pseudo-terminal into the Wine prefix as the port named in TARVO_TEST_SERIAL_PORT and plays
// the receiver, sending what the test asks it to through a second handle of the same port.
// Windows itself gives no second handle: the tests need the player and Wine.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tarvo/platform/serial_device.h"
#include "tarvo/receiver/receiving_port.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using tarvo::ReceivedPiece;
using tarvo::ReceivingPort;

const std::string kGga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
const std::string kRmc = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n";
// The receiver's reply to command 41: "@", code, length 3, status 0 and the sum 0x006C.
const std::string kReply41 = "\x40\x29\x03\x00\x00\x6c\x00\r\n"s;

class ReceiverOnComPort : public testing::Test {
 protected:
  void SetUp() override {
    const char* name = std::getenv("TARVO_TEST_SERIAL_PORT");
    if (name == nullptr) GTEST_SKIP() << "no port: run under com_port_player.py --no-echo";
    name_ = name;
    ASSERT_TRUE(port.Open(name_, 115200)) << port.OpenFailure();
    OpenControl();
  }

  void OpenControl() {
    control_.Close();
    ASSERT_TRUE(control_.Open(name_)) << control_.LastError().Text();
  }

  // Asks the player for something: ESC P command ESC \.
  void Tell(const std::string& command) {
    const std::string text = "\x1bP" + command + "\x1b\\";
    ASSERT_EQ(control_.Write(text.data(), text.size()), static_cast<long>(text.size()))
        << control_.LastError().Text();
  }
  void Send(const std::string& bytes) { Tell("later 0 " + bytes); }

  // The next piece of the kind, the others passed over, within a deadline.
  std::optional<ReceivedPiece> Next(ReceivedPiece::Kind kind) {
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < until) {
      std::optional<ReceivedPiece> piece = port.Take(100ms);
      if (piece && piece->kind == kind) return piece;
    }
    return std::nullopt;
  }

  std::string name_;
  platform::SerialDevice control_;
  ReceivingPort port;
};

TEST_F(ReceiverOnComPort, HandsOverSentencesRepliesAndNoiseInOrder) {
  Send(kGga + "\x01\x02"s + kRmc + kReply41);
  std::vector<ReceivedPiece> pieces;
  while (pieces.size() < 4) {
    const std::optional<ReceivedPiece> piece = port.Take(30s);
    ASSERT_TRUE(piece) << "after " << pieces.size() << " pieces";
    pieces.push_back(*piece);
  }
  EXPECT_EQ(pieces[0].kind, ReceivedPiece::kSentence);
  EXPECT_EQ(pieces[0].bytes, kGga);
  EXPECT_EQ(pieces[1].kind, ReceivedPiece::kNoise);
  EXPECT_EQ(pieces[1].bytes, "\x01\x02"s);
  EXPECT_EQ(pieces[2].bytes, kRmc);
  EXPECT_EQ(pieces[3].kind, ReceivedPiece::kReply);
  EXPECT_EQ(pieces[3].bytes, kReply41.substr(0, 7));
  EXPECT_EQ(pieces[3].command, -1);  // no command was waiting for it
}

TEST_F(ReceiverOnComPort, AReplySettlesTheCommandSentAndTheNextGoesOut) {
  port.QueueCommand(41);
  port.QueueCommand(15);
  EXPECT_TRUE(port.CommandPending());
  Send(kReply41);
  const std::optional<ReceivedPiece> reply = Next(ReceivedPiece::kReply);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->command, 41);
  Send(kReply41);
  const std::optional<ReceivedPiece> second = Next(ReceivedPiece::kReply);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->command, 15);
  EXPECT_FALSE(port.CommandPending());
}

TEST_F(ReceiverOnComPort, TheFarEndHangingUpIsADeviceLossAfterWhatCameBefore) {
  Send(kGga);
  ASSERT_TRUE(Next(ReceivedPiece::kSentence));
  port.QueueCommand(41);
  Tell("hangup");
  ASSERT_TRUE(Next(ReceivedPiece::kDeviceLost));
  EXPECT_FALSE(port.CommandPending());
  EXPECT_FALSE(port.Take(100ms));  // reported once
}

TEST_F(ReceiverOnComPort, AfterAHangUpItReopensThePortThatIsBack) {
  port.ReopenWhenBack(true);
  Tell("hangup");  // the player puts a fresh terminal behind the name before it hangs up
  ASSERT_TRUE(Next(ReceivedPiece::kDeviceLost));
  ASSERT_TRUE(Next(ReceivedPiece::kDeviceBack));
  OpenControl();  // the control handle went with the old terminal
  Send(kRmc);
  const std::optional<ReceivedPiece> sentence = Next(ReceivedPiece::kSentence);
  ASSERT_TRUE(sentence);
  EXPECT_EQ(sentence->bytes, kRmc);
}

TEST_F(ReceiverOnComPort, ClosingEndsTheReaderAtOnce) {
  Send(kGga);
  ASSERT_TRUE(Next(ReceivedPiece::kSentence));
  const auto start = std::chrono::steady_clock::now();
  port.Close();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  EXPECT_TRUE(port.Open(name_, 115200)) << port.OpenFailure();
}

}  // namespace
