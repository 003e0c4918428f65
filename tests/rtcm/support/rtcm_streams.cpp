/*
 * Helpers for the RTCM tests that turn a recorded file or a byte vector into frame payloads.
 * FirstPayload joins them in a chain: RtcmDataFile makes the path, ReadBytes loads it, and
 * SplitInBlocks runs the bytes through the frame splitter. A file that cannot be opened or lacks
 * the message is reported as a test failure and gives empty bytes.
 */
#include "rtcm/support/rtcm_streams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tarvo/rtcm/frame_splitter.h"

namespace tarvo_test {

std::string RtcmDataFile(const std::string& name) {
  return std::string(TARVO_SOURCE_DIR) + "/data/rtcm/" + name;
}

Bytes ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << "cannot open " << path;
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

Bytes Join(const std::vector<Bytes>& parts) {
  Bytes joined;
  for (const Bytes& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

SplitResult SplitInBlocks(const Bytes& stream, std::size_t block) {
  tarvo::rtcm::RtcmFrameSplitter splitter;
  std::vector<tarvo::rtcm::RtcmFrame> frames;
  // With a step of 0 the loop would never move on, so 0 becomes the stream's size.
  if (block == 0) block = std::max<std::size_t>(stream.size(), 1);
  for (std::size_t at = 0; at < stream.size(); at += block)
    splitter.Feed(stream.data() + at, std::min(block, stream.size() - at), frames);
  splitter.Flush(frames);
  // The counters are read after Flush, so they include what it settles about bytes still held
  // back.
  SplitResult result{{}, splitter.BadFrames(), splitter.NoiseBytes()};
  for (tarvo::rtcm::RtcmFrame& frame : frames) result.payloads.push_back(std::move(frame.payload));
  return result;
}

Bytes FirstPayload(const std::string& file, int message_number) {
  for (const Bytes& payload : SplitInBlocks(ReadBytes(RtcmDataFile(file))).payloads)
    if (payload.size() >= 2 && (payload[0] << 4 | payload[1] >> 4) == message_number)
      return payload;
  ADD_FAILURE() << "no message " << message_number << " in " << file;
  return {};
}

}  // namespace tarvo_test
