// Fuzz target: any bytes as an RTCM 3 stream through the frame splitter, fed whole, in blocks
// of every size and at random cuts: each way must give the same frames and counts, and every
// byte must land in a frame or in the noise count. Every frame, and the input itself taken as a
// payload, goes through its decoder and the `tarvo rtcm --json` writer, whose output must
// parse; a message decoded without refusal must come back the same from its own encoding. A
// reference station's position must lie on the globe: latitude within ±90, longitude ±180.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/input_lines.h"
#include "tarvo/rtcm/decode.h"
#include "tarvo/rtcm/frame.h"
#include "tarvo/rtcm/frame_splitter.h"
#include "tarvo/rtcm/other_message.h"
#include "tarvo/rtcm/reference_station.h"
#include "tools/tarvo/rtcm.h"

namespace {

using tarvo::rtcm::RtcmFrame;

// Blocks of every size from 1 to the stream's length, up to this length; a longer stream's
// larger blocks are left to the random cuts.
constexpr std::size_t kEverySizeUpTo = 256;

struct Split {
  std::vector<std::vector<std::uint8_t>> payloads;
  std::size_t bad_frames = 0;
  std::size_t noise_bytes = 0;

  bool operator==(const Split&) const = default;
};

Split SplitStream(std::span<const std::uint8_t> stream,
                  const std::function<std::size_t()>& next_block) {
  tarvo::rtcm::RtcmFrameSplitter splitter;
  std::vector<RtcmFrame> frames;
  for (std::size_t at = 0; at < stream.size();) {
    const std::size_t block = std::min(next_block(), stream.size() - at);
    splitter.Feed(stream.data() + at, block, frames);
    at += block;
  }
  splitter.Flush(frames);
  Split split{{}, splitter.BadFrames(), splitter.NoiseBytes()};
  for (RtcmFrame& frame : frames) split.payloads.push_back(std::move(frame.payload));
  return split;
}

// The JSON of the message without what depends on the payload's length.
nlohmann::ordered_json Members(const tarvo::rtcm::DecodedMessage& decoded) {
  nlohmann::ordered_json json = tarvo::tool::RtcmMessageAsJson(decoded);
  json.erase("length");
  json.erase("text");
  return json;
}

void CheckDecoding(std::span<const std::uint8_t> payload) {
  const tarvo::rtcm::DecodedMessage decoded = tarvo::rtcm::DecodeMessage(payload);
  tarvo::fuzz::Check(decoded.message != nullptr, "a payload gives no message");
  tarvo::fuzz::Check(decoded.message->Length == payload.size(), "a message has another length");
  const std::string line = tarvo::tool::RtcmMessageAsJson(decoded).dump();
  tarvo::fuzz::Check(nlohmann::json::accept(line), "a printed message is not JSON", line);

  if (const auto* station =
          dynamic_cast<const tarvo::rtcm::ReferenceStation*>(decoded.message.get())) {
    const tarvo::rtcm::GeodeticPosition position = station->Geodetic();
    tarvo::fuzz::Check(std::fabs(position.latitude) <= 90 && std::fabs(position.longitude) <= 180,
                       "a reference station lies off the globe", line);
  }

  const bool decoded_fully = decoded.refusal == tarvo::rtcm::RtcmRefusal::kNone &&
                             !dynamic_cast<const tarvo::rtcm::OtherMessage*>(decoded.message.get());
  if (!decoded_fully) return;
  const std::vector<std::uint8_t> encoded = decoded.message->Encode();
  tarvo::fuzz::Check(!encoded.empty(), "a decoded message cannot be encoded", line);
  const tarvo::rtcm::DecodedMessage again = tarvo::rtcm::DecodeMessage(encoded);
  tarvo::fuzz::Check(
      again.refusal == tarvo::rtcm::RtcmRefusal::kNone && Members(again) == Members(decoded),
      "a message comes back otherwise from its own encoding",
      line + "\n" + tarvo::tool::RtcmMessageAsJson(again).dump());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> stream(data, size);
  const Split whole = SplitStream(stream, [&] { return std::max<std::size_t>(size, 1); });
  std::size_t framed = 0;
  for (const auto& payload : whole.payloads) {
    tarvo::fuzz::Check(payload.size() <= tarvo::rtcm::kLongestPayload, "a payload is too long");
    framed += tarvo::rtcm::kHeaderSize + payload.size() + tarvo::rtcm::kCrcSize;
  }
  tarvo::fuzz::Check(framed + whole.noise_bytes == size,
                     "the frames and the noise do not add up to the stream");

  const std::size_t largest = std::min(size, kEverySizeUpTo);
  for (std::size_t block = 1; block <= largest; ++block)
    tarvo::fuzz::Check(SplitStream(stream, [&] { return block; }) == whole,
                       "blocks of one size give other frames", std::to_string(block));
  std::minstd_rand random(static_cast<unsigned>(size) * 2654435761U | 1U);
  for (int round = 0; round < 8; ++round) {
    const std::size_t widest = 1 + random() % (size + 1);
    tarvo::fuzz::Check(SplitStream(stream, [&] { return 1 + random() % widest; }) == whole,
                       "blocks cut at random give other frames");
  }

  for (const auto& payload : whole.payloads) CheckDecoding(payload);
  CheckDecoding(stream.first(std::min(size, tarvo::rtcm::kLongestPayload)));
  return 0;
}
