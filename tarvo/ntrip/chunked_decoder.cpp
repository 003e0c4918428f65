/*
 * Undoes HTTP chunked framing with a state machine that can pause and resume at any byte. Feed
 * moves from size line to chunk data to the CR LF after it and back, until a zero size leads to
 * the trailer. The members carry a half-read piece over to the next call. Once the state leaves
 * kReading nothing brings it back, so each body needs a decoder of its own.
 */
#include "tarvo/ntrip/chunked_decoder.h"

#include <algorithm>

#include "tarvo/nmea/core/hex_digit.h"

namespace tarvo::ntrip {
bool ChunkedDecoder::TakeSizeLine() {
  // line_ holds the line without its LF; a CR before it is dropped.
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
  std::size_t size = 0;
  std::size_t digits = 0;
  for (char c : line_) {
    if (c == ';' || c == ' ' || c == '\t') break;
    const int digit = tarvo::nmea::HexDigitValue(c);
    if (digit < 0) return false;
    size = size * 16 + static_cast<std::size_t>(digit);
    // Tested after each digit, so size cannot overflow however many digits come: "1A" gives 1,
    // then 1 * 16 + 10 = 26.
    if (size > kLargestChunk) return false;
    ++digits;
  }
  // Without the count, an empty line would read as size 0 and end the body.
  if (digits == 0) return false;
  line_.clear();
  chunk_left_ = size;
  part_ = size == 0 ? kTrailer : kChunkData;
  return true;
}

ChunkedDecoder::State ChunkedDecoder::Feed(const std::uint8_t* bytes, std::size_t size,
                                           std::vector<std::uint8_t>& data) {
  std::size_t at = 0;
  while (at < size && state_ == kReading) {
    switch (part_) {
      case kSizeLine: {
        const char c = static_cast<char>(bytes[at++]);
        if (c == '\n') {
          if (!TakeSizeLine()) state_ = kBad;
        } else if (line_.size() >= kLongestSizeLine) {
          state_ = kBad;
        } else {
          line_.push_back(c);
        }
        break;
      }
      case kChunkData: {
        // A chunk may span several calls, and one call may hold several chunks.
        const std::size_t taken = std::min(chunk_left_, size - at);
        data.insert(data.end(), bytes + at, bytes + at + taken);
        at += taken;
        chunk_left_ -= taken;
        if (chunk_left_ == 0) {
          part_ = kChunkEnd;
          end_seen_ = 0;
        }
        break;
      }
      case kChunkEnd: {
        const char expected = end_seen_ == 0 ? '\r' : '\n';
        if (static_cast<char>(bytes[at++]) != expected) {
          state_ = kBad;
        } else if (++end_seen_ == 2) {
          part_ = kSizeLine;
        }
        break;
      }
      case kTrailer: {
        // Trailer lines up to an empty one end the body.
        const char c = static_cast<char>(bytes[at++]);
        if (c == '\n') {
          const bool empty = line_.empty() || (line_.size() == 1 && line_[0] == '\r');
          line_.clear();
          if (empty) state_ = kFinished;
        } else if (line_.size() >= kLongestSizeLine) {
          state_ = kBad;
        } else {
          line_.push_back(c);
        }
        break;
      }
    }
  }
  return state_;
}

}  // namespace tarvo::ntrip
