#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvo_test {

using Bytes = std::vector<std::uint8_t>;

// A file of data/rtcm/ (or any path) as bytes.
std::string RtcmDataFile(const std::string& name);
Bytes ReadBytes(const std::string& path);
Bytes Join(const std::vector<Bytes>& parts);

// What the frame splitter made of a stream.
struct SplitResult {
  std::vector<Bytes> payloads;
  std::size_t bad_frames = 0;
  std::size_t noise_bytes = 0;

  bool operator==(const SplitResult&) const = default;
};

// The stream fed in blocks of `block` bytes (the whole stream at once for 0), then flushed.
SplitResult SplitInBlocks(const Bytes& stream, std::size_t block = 0);

// The payload of the first frame of the message number in a file of data/rtcm/.
Bytes FirstPayload(const std::string& file, int message_number);

}  // namespace tarvo_test
