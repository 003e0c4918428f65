/*
 * Finds CRC-checked frames in a byte stream that arrives in blocks of any size. Feed appends to a
 * pending buffer, and Split consumes from its front whatever can already be decided, leaving an
 * unfinished candidate for the next call. Flush runs the same scan with nothing left to wait for,
 * then empties the buffer, while the two counters run on.
 */
#include "tarvo/rtcm/frame_splitter.h"

#include <algorithm>

#include "tarvo/rtcm/crc24q.h"

namespace tarvo::rtcm {

void RtcmFrameSplitter::Feed(const std::uint8_t* data, std::size_t size,
                             std::vector<RtcmFrame>& frames) {
  // In slices of a longest frame, so that what is pending never holds more than two.
  while (size > 0) {
    const std::size_t slice = std::min(size, kLongestFrame);
    pending_.insert(pending_.end(), data, data + slice);
    data += slice;
    size -= slice;
    Split(frames, false);
  }
}

void RtcmFrameSplitter::Flush(std::vector<RtcmFrame>& frames) {
  Split(frames, true);
  pending_.clear();
}

void RtcmFrameSplitter::Split(std::vector<RtcmFrame>& frames, bool at_end) {
  std::size_t at = 0;
  const std::size_t size = pending_.size();
  while (at < size) {
    if (pending_[at] != kPreamble) {
      const auto next =
          std::find(pending_.begin() + static_cast<std::ptrdiff_t>(at), pending_.end(), kPreamble);
      const auto skipped = static_cast<std::size_t>(next - pending_.begin()) - at;
      noise_bytes_ += skipped;
      at += skipped;
      continue;
    }
    const std::size_t left = size - at;
    // Needs only the second byte, so a false preamble goes without waiting for a length.
    if (left >= 2 && (pending_[at + 1] & 0xFC) != 0) {  // reserved bits set: no frame starts here
      ++noise_bytes_;
      ++at;
      continue;
    }
    std::size_t length = 0;
    // Bytes 0x01 0x2C after the preamble give 1 << 8 | 44 = 300, a frame of 306 bytes.
    if (left >= kHeaderSize)
      length = (std::size_t{pending_[at + 1]} & 0x03) << 8 | pending_[at + 2];
    const std::size_t frame_size = kHeaderSize + length + kCrcSize;
    if (left < kHeaderSize || left < frame_size) {
      // Later bytes may complete it, so everything from this preamble on stays pending.
      if (!at_end) break;
      ++noise_bytes_;  // a frame the end cut short
      ++at;
      continue;
    }
    const std::uint8_t* frame = pending_.data() + at;
    const std::size_t crc_at = kHeaderSize + length;
    const std::uint32_t sent = std::uint32_t{frame[crc_at]} << 16 |
                               std::uint32_t{frame[crc_at + 1]} << 8 | frame[crc_at + 2];
    if (Crc24q({frame, crc_at}) != sent) {
      ++bad_frames_;
      ++noise_bytes_;
      ++at;
      continue;
    }
    frames.push_back({{frame + kHeaderSize, frame + crc_at}});
    at += frame_size;
  }
  // Erased once per call rather than per frame, so the remaining bytes move down once.
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace tarvo::rtcm
