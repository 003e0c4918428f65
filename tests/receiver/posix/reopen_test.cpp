// A receiving port told to reopen its device: after the device goes away it looks for it under
// the same name and goes on when it is back, on real pseudo-terminals behind a symbolic link,
// as udev names a USB receiver that is unplugged and plugged in again.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/support/pseudo_terminal.h"
#include "receiver/support/receiver_pieces.h"
#include "tarvo/receiver/receiving_port.h"

namespace {

using namespace std::chrono_literals;
using tarvo::ReceivedPiece;
using tarvo::ReceivingPort;
using test_support::PseudoTerminal;

using test_support::kGga;

class ReopenTest : public testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/tarvo-reopen-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
    link_ = folder_ + "/receiver";
    PlugIn();
    port.ReopenWhenBack(true);
    ASSERT_TRUE(port.Open(link_, 115200)) << port.OpenFailure();
  }
  void TearDown() override {
    port.Close();
    std::filesystem::remove_all(folder_);
  }

  // A new device appears under the link's name.
  void PlugIn() {
    terminal = std::make_unique<PseudoTerminal>();
    std::filesystem::remove(link_);
    std::filesystem::create_symlink(terminal->Name(), link_);
  }
  // The name goes, and the device with it.
  void Unplug() {
    std::filesystem::remove(link_);
    terminal.reset();
  }

  std::optional<ReceivedPiece> Next(ReceivedPiece::Kind kind) {
    return test_support::NextOfKind(port, kind);
  }

  std::string folder_;
  std::string link_;
  std::unique_ptr<PseudoTerminal> terminal;
  ReceivingPort port;
};

TEST_F(ReopenTest, GoesOnWithTheDeviceThatCameBack) {
  terminal->Send(kGga);
  ASSERT_TRUE(Next(ReceivedPiece::kSentence));
  Unplug();
  ASSERT_TRUE(Next(ReceivedPiece::kDeviceLost));
  EXPECT_TRUE(port.WaitingForDevice());
  // While the name is missing, takes find nothing; a command waits for the device.
  EXPECT_FALSE(port.Take(300ms));
  EXPECT_TRUE(port.WaitingForDevice());
  port.QueueCommand(41);

  PlugIn();
  const std::optional<ReceivedPiece> back = Next(ReceivedPiece::kDeviceBack);
  ASSERT_TRUE(back);
  EXPECT_FALSE(port.WaitingForDevice());
  EXPECT_GE(port.LastAbsence(), 300ms);
  // The command queued while away goes out to the new device, and what it sends arrives.
  const test_support::Bytes frame = terminal->Receive(2, 30000);
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_EQ(frame[1], 41);
  terminal->Send(kGga);
  const std::optional<ReceivedPiece> sentence = Next(ReceivedPiece::kSentence);
  ASSERT_TRUE(sentence);
  EXPECT_EQ(sentence->bytes, kGga);

  // And again: a device may come and go any number of times.
  Unplug();
  ASSERT_TRUE(Next(ReceivedPiece::kDeviceLost));
  PlugIn();
  ASSERT_TRUE(Next(ReceivedPiece::kDeviceBack));
}

TEST_F(ReopenTest, CloseEndsTheWaiting) {
  Unplug();
  ASSERT_TRUE(Next(ReceivedPiece::kDeviceLost));
  port.Close();
  EXPECT_FALSE(port.WaitingForDevice());
  PlugIn();
  EXPECT_FALSE(port.Take(500ms)) << "a closed port reopened its device";
}

TEST_F(ReopenTest, WithoutReopeningTheLossIsFinal) {
  port.ReopenWhenBack(false);
  Unplug();
  ASSERT_TRUE(Next(ReceivedPiece::kDeviceLost));
  EXPECT_FALSE(port.WaitingForDevice());
  PlugIn();
  EXPECT_FALSE(port.Take(500ms));
}

}  // namespace
