#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tarvo/rtcm/frame.h"

namespace tarvo::rtcm {

/// Cuts an RTCM 3 byte stream into frames, whatever blocks the reader delivers. A frame starts
/// at a preamble whose reserved bits are zero and is taken when its CRC holds. A preamble whose
/// CRC fails is a bad frame: only that byte is dropped, as noise, and the search goes on from
/// the next byte, so no real frame a false preamble seemed to cover is lost. Every byte lands
/// in a frame or in the noise count; memory stays within two longest frames.
class RtcmFrameSplitter {
 public:
  /// Takes the next bytes of the stream and appends the frames they complete.
  void Feed(const std::uint8_t* data, std::size_t size, std::vector<RtcmFrame>& frames);
  /// Ends the stream: a frame it cut short is noise, and the bytes after its preamble are
  /// searched again for whole frames.
  void Flush(std::vector<RtcmFrame>& frames);

  /// Preambles with a length whose CRC failed.
  std::size_t BadFrames() const { return bad_frames_; }
  /// The bytes passed over so far that belonged to no frame.
  std::size_t NoiseBytes() const { return noise_bytes_; }

 private:
  /// Takes every frame the pending bytes hold; with `at_end`, no more bytes will come.
  void Split(std::vector<RtcmFrame>& frames, bool at_end);

  std::vector<std::uint8_t> pending_;
  std::size_t bad_frames_ = 0;
  std::size_t noise_bytes_ = 0;
};

}  // namespace tarvo::rtcm
