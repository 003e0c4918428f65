// The receiver's byte stream cut into pieces, and the binary frames of the receiver's and the
// radio's commands. A receiver port runs at up to 115200 bit/s, some 11.5 kB a second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "sample_sentences.h"
#include "tarvo/radio/internal/frames.h"
#include "tarvo/receiver/command_frame.h"
#include "tarvo/receiver/stream_splitter.h"
#include "tarvo/receiver/tarvo_port.h"
#include "tools/tarvo/device_protocol.h"

namespace {

// Reply frames as the simulated receiver sends them: a status byte before the payload, the
// sum, CR LF.
using tarvo::tool::DeviceProtocol;

// What one pass of the stream holds: every sample sentence, two reply frames, and noise (binary
// bytes and a line cut short by a lost line end).
struct MixedBytes {
  static constexpr int kPasses = 32;

  MixedBytes() {
    const std::vector<std::string> stream = bench_data::MixedStream();
    const std::string reply_a =
        DeviceProtocol::ReplyTo(41, std::string("\x01\x07\x10\x20\x00\x05", 6));
    const std::string reply_b = DeviceProtocol::ReplyTo(15, std::string(48, '\x5A'));
    for (int pass = 0; pass < kPasses; ++pass) {
      for (std::size_t i = 0; i < stream.size(); ++i) {
        bytes += stream[i];
        if (i == 3) bytes += reply_a;
        if (i == 10) bytes += std::string("\x01\x02\x7F\xFE\xFF\r\n", 7);
        if (i == 15) bytes += "$GPGGA,0930";  // its line end lost: the next "$" cuts it off
        if (i == 20) bytes += reply_b;
      }
      sentences += stream.size();
      replies += 2;
    }
  }

  std::string bytes;
  std::size_t sentences = 0;
  std::size_t replies = 0;
};

// Bytes per second through the splitter, fed in blocks of range(0) bytes as reads deliver them.
void SplitMixedStream(benchmark::State& state) {
  static const MixedBytes input;
  const std::size_t block = static_cast<std::size_t>(state.range(0));
  std::vector<tarvo::ReceivedPiece> pieces;
  for (auto _ : state) {
    tarvo::StreamSplitter splitter;
    pieces.clear();
    for (std::size_t at = 0; at < input.bytes.size(); at += block) {
      splitter.Feed(input.bytes.data() + at, std::min(block, input.bytes.size() - at), pieces);
    }
    splitter.Flush(pieces);
  }
  const auto count = [&](tarvo::ReceivedPiece::Kind kind) {
    return static_cast<std::size_t>(std::count_if(
        pieces.begin(), pieces.end(), [&](const auto& piece) { return piece.kind == kind; }));
  };
  if (count(tarvo::ReceivedPiece::kSentence) != input.sentences ||
      count(tarvo::ReceivedPiece::kReply) != input.replies) {
    state.SkipWithError("the stream was not cut as expected");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.bytes.size()));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pieces.size()));
}
BENCHMARK(SplitMixedStream)->Arg(64)->Arg(256)->Arg(4096);

// A receiver command's argument text read into its payload bytes.
void ReceiverBuildPayload(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(tarvo::receiver::BuildPayload("C33 I1200 L86400 C1"));
}
BENCHMARK(ReceiverBuildPayload);

void ReceiverBuildFrame(benchmark::State& state) {
  const std::vector<unsigned char> payload = tarvo::receiver::BuildPayload("C33 I1200 L86400 C1");
  for (auto _ : state) benchmark::DoNotOptimize(tarvo::receiver::BuildFrame(30, payload));
}
BENCHMARK(ReceiverBuildFrame);

// The sum test of a reply frame with 64 data bytes.
void ReceiverReplyCheckSum(benchmark::State& state) {
  const std::string frame = DeviceProtocol::ReplyTo(41, std::string(61, '\x33'));
  const auto* header = reinterpret_cast<const unsigned char*>(frame.data());
  const int length = static_cast<int>(frame.size()) - 4 - 2;  // less the header and CR LF
  if (CTarvoPort::CheckSum(header, header + 4, length) != 1) {
    return state.SkipWithError("the reply's sum does not hold");
  }
  for (auto _ : state) benchmark::DoNotOptimize(CTarvoPort::CheckSum(header, header + 4, length));
  state.SetBytesProcessed(state.iterations() * (4 + length));
}
BENCHMARK(ReceiverReplyCheckSum);

// The XOR that closes a radio frame, over the longest frame: the header and 250 payload bytes.
void RadioFrameXor(benchmark::State& state) {
  radio_internal::Frame frame{0x40, 0x46, 0xB9, 250, 0};
  for (int i = 0; i < 250; ++i) frame.push_back(static_cast<unsigned char>(i * 7));
  for (auto _ : state) benchmark::DoNotOptimize(radio_internal::XorFrom(frame, 0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(frame.size()));
}
BENCHMARK(RadioFrameXor);

// A radio text command framed with its byte, word, long and text arguments.
void RadioTextCommand(benchmark::State& state) {
  const std::string text = "SF,B2 W1200 L433125000 SMAST";
  radio_internal::Frame frame;
  for (auto _ : state) {
    benchmark::DoNotOptimize(radio_internal::EncodeTextCommand(text, frame));
    benchmark::DoNotOptimize(frame.data());
  }
}
BENCHMARK(RadioTextCommand);

// A radio frame as hexadecimal text for the receiver to pass on: a parameter block write.
void RadioPassThroughText(benchmark::State& state) {
  std::vector<unsigned char> frame{0x40, 0x57, 0xA8, 0x23, 0x00, 0x30};
  frame.resize(41, 0x00);
  for (auto _ : state) {
    benchmark::DoNotOptimize(radio_internal::PassThroughText(frame.data(), frame.size()));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(frame.size()));
}
BENCHMARK(RadioPassThroughText);

}  // namespace
