#pragma once

// The bytes the tests' caster serves: real RTCM 3 frames from gpsd's test data, with noise
// between them as a radio link or a careless server adds it.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tarvo/rtcm/frame_splitter.h"

namespace test_support {

inline std::vector<tarvo::rtcm::RtcmFrame> SplitFrames(const std::string& bytes) {
  tarvo::rtcm::RtcmFrameSplitter splitter;
  std::vector<tarvo::rtcm::RtcmFrame> frames;
  splitter.Feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), frames);
  splitter.Flush(frames);
  return frames;
}

struct CorrectionFeed {
  std::string bytes;                           // one round of the feed
  std::map<int, std::size_t> frames_per_type;  // in one round
  std::size_t noise_bytes = 0;                 // in one round
};

// The frames of a data/rtcm/ file, each followed by `noise` (which must hold no preamble).
inline CorrectionFeed MakeFeed(const std::string& name, const std::string& noise) {
  std::ifstream file(std::string(TARVO_SOURCE_DIR) + "/data/rtcm/" + name, std::ios::binary);
  const std::string stream((std::istreambuf_iterator<char>(file)), {});
  CorrectionFeed feed;
  for (const tarvo::rtcm::RtcmFrame& frame : SplitFrames(stream)) {
    const std::vector<std::uint8_t> whole = tarvo::rtcm::EncodeFrame(frame.payload);
    feed.bytes.append(whole.begin(), whole.end());
    feed.bytes += noise;
    feed.noise_bytes += noise.size();
    ++feed.frames_per_type[frame.MessageNumber()];
  }
  return feed;
}

}  // namespace test_support
