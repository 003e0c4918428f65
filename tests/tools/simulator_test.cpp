#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "tarvo/receiver/stream_splitter.h"
#include "tarvo/receiver/tarvo_port.h"
#include "tarvo/rtcm/frame.h"
#include "tools/tarvo/device_protocol.h"
#include "tools/tarvo/sentence_report.h"
#include "tools/tarvo/simulator.h"

namespace {

using namespace std::string_literals;
using tarvo::tool::DeviceProtocol;

TEST(DeviceProtocol, AnswersReceiverCommandsWithASummedReply) {
  DeviceProtocol protocol;
  // SendCommand(31, "C96 AE") as the receiver port frames it.
  const std::string reply = protocol.Receive("\x40\x1f\xe0\x02\x00\x60\x45\x98\x0d\x0a"s);
  ASSERT_EQ(reply.size(), 4u + 1 + 2 + 2 + 2);
  EXPECT_EQ(reply.substr(0, 4), "@\x1f\x05\x00"s);  // status, payload and the sum
  EXPECT_EQ(reply.substr(4, 3), "\x00\x60\x45"s);
  unsigned sum = 0;
  for (std::size_t i = 0; i < 7; ++i) sum += static_cast<unsigned char>(reply[i]);
  EXPECT_EQ(static_cast<unsigned char>(reply[7]), sum & 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(reply[8]), sum >> 8);
  EXPECT_EQ(reply.substr(9), "\r\n");
  EXPECT_EQ(protocol.CommandsAnswered(), 1);
}

// An echo whose sum would pass 16 bits (the host's check takes no wrapped sum) is cut to the
// longest part that fits, so the reply is still one the host takes; a smaller one is whole.
TEST(DeviceProtocol, RepliesOnlyWithSumsTheHostCanCheck) {
  for (const std::size_t size : {100u, 256u, 300u, 2000u}) {
    SCOPED_TRACE(size);
    const std::string payload(size, '\xFF');
    const std::string reply = DeviceProtocol::ReplyTo(41, payload);
    const std::string frame = reply.substr(0, reply.size() - 2);
    const auto* bytes = reinterpret_cast<const unsigned char*>(frame.data());
    EXPECT_EQ(CTarvoPort::CheckSum(bytes, bytes + 4, static_cast<int>(frame.size() - 4)), 1);
    const std::size_t echoed = frame.size() - 4 - 1 - 2;
    EXPECT_EQ(frame.substr(5, echoed), payload.substr(0, echoed));
    if (size <= 256) {
      EXPECT_EQ(echoed, size);
    }
    // Each byte more would have passed 16 bits.
    EXPECT_TRUE(echoed == size ||
                0x40 + 41 + ((echoed + 4) & 0xFF) + ((echoed + 4) >> 8) + 0xFFu * (echoed + 1) >
                    0xFFFF);
  }
}

TEST(DeviceProtocol, AcknowledgesRadioRequestsInAnySplit) {
  const std::string block = "\x40\x2c\xd3\x00\x80"s + std::string(128, '\x5a');
  const std::string requests = "\x24\x24\x53\x49\x18\x00\x02\x0d\x0a"s  // "$$SI"
                               + "\x40\x2b\xd4\x00\x00\xbf"s            // radio query frame
                               + block + "SENDHEX COM2 6 402BD40000BF\r\n";
  for (std::size_t split : {std::size_t{1}, std::size_t{7}, requests.size()}) {
    DeviceProtocol protocol;
    std::string answer;
    for (std::size_t at = 0; at < requests.size(); at += split) {
      answer += protocol.Receive(requests.substr(at, split));
    }
    EXPECT_EQ(answer, std::string(4, DeviceProtocol::kAck)) << split;
    EXPECT_EQ(protocol.FirmwareBlocks(), 1);
    EXPECT_EQ(protocol.QuietPeriod(), "");
  }
  DeviceProtocol protocol;
  EXPECT_EQ(protocol.Receive("\x01\x02\x03 an uninterpreted table"s), "");
  EXPECT_EQ(protocol.QuietPeriod(), std::string(1, DeviceProtocol::kAck));
}

// A pause inside a correction frame (a busy host writes it byte by byte) does not lose it; a
// frame whose CRC fails is not counted, and the bytes after it are read again.
TEST(DeviceProtocol, CountsCorrectionFramesAcrossPausesAndSkipsBadOnes) {
  const std::vector<std::uint8_t> payload = {0x3E, 0xD0, 0x00, 0x01};
  const std::vector<std::uint8_t> encoded = tarvo::rtcm::EncodeFrame(payload);
  const std::string frame(encoded.begin(), encoded.end());
  std::string bad = frame;
  bad[4] ^= 1;
  DeviceProtocol protocol;
  for (std::size_t cut : {std::size_t{1}, std::size_t{3}, frame.size() - 1}) {
    EXPECT_EQ(protocol.Receive(frame.substr(0, cut)), "");
    EXPECT_EQ(protocol.QuietPeriod(), "");
    EXPECT_EQ(protocol.Receive(frame.substr(cut)), "");
  }
  EXPECT_EQ(protocol.Receive(bad + frame), "");
  EXPECT_EQ(protocol.RtcmFrames(), 4);
}

// The simulator's stream, read from its pseudo-terminal, decodes with nothing refused.
TEST(Simulator, StreamDecodesWithoutRefusals) {
  tarvo::tool::ReceiverSimulator simulator({.fixes_per_second = 10, .duration_seconds = 0});
  ASSERT_TRUE(simulator.Open()) << simulator.Error();
  const int device = open(simulator.DevicePath().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(device, 0);
  std::atomic<bool> stop{false};
  std::thread runner([&] { simulator.Run(stop); });

  std::ostringstream report;
  tarvo::tool::SentenceReporter reporter(report, {});
  tarvo::StreamSplitter splitter;
  std::vector<tarvo::ReceivedPiece> pieces;
  // A fix's worth of sentences and more; a minute is time enough on the slowest build.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (pieces.size() < 20 && std::chrono::steady_clock::now() < deadline) {
    pollfd watched{device, POLLIN, 0};
    if (poll(&watched, 1, 100) <= 0) continue;
    char buffer[512];
    const ssize_t count = read(device, buffer, sizeof buffer);
    if (count > 0) splitter.Feed(buffer, static_cast<std::size_t>(count), pieces);
  }
  stop = true;
  runner.join();
  close(device);

  for (const auto& piece : pieces) {
    EXPECT_EQ(piece.kind, tarvo::ReceivedPiece::kSentence);
    reporter.Line(piece.bytes);
  }
  EXPECT_GE(reporter.Count("decoded"), 20);
  EXPECT_EQ(reporter.Count("refused"), 0) << report.str();
  EXPECT_EQ(reporter.Count("framing error"), 0) << report.str();
}

}  // namespace
