#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvo::ntrip {

/// Takes the body of an HTTP/1.1 response sent with "Transfer-Encoding: chunked", in whatever
/// blocks it arrives, and gives back the data of its chunks. A chunk size line is hex digits,
/// perhaps extensions after ';', then CR LF. A size line longer than kLongestSizeLine, a size
/// beyond kLargestChunk, a digit that is no hex digit or a chunk not followed by CR LF is a bad
/// stream: the decoder stops there and takes nothing more.
class ChunkedDecoder {
 public:
  /// The longest chunk size line (or trailer line) taken, in bytes, its line end excluded.
  static constexpr std::size_t kLongestSizeLine = 256;
  /// The largest chunk taken, in bytes (1 MiB).
  static constexpr std::size_t kLargestChunk = 1 << 20;

  /// kReading: more chunks may come; kFinished: the last (zero-size) chunk and the trailer's
  /// empty line have come; kBad: the stream was malformed.
  enum State { kReading, kFinished, kBad };

  /// Appends the data the bytes complete to `data`; returns the state after them.
  State Feed(const std::uint8_t* bytes, std::size_t size, std::vector<std::uint8_t>& data);
  /// The state after the bytes fed so far.
  State CurrentState() const { return state_; }

 private:
  enum Part { kSizeLine, kChunkData, kChunkEnd, kTrailer };
  bool TakeSizeLine();

  State state_ = kReading;
  Part part_ = kSizeLine;
  std::vector<char> line_;
  std::size_t chunk_left_ = 0;
  std::size_t end_seen_ = 0;  // of the CR LF after a chunk's data
};

}  // namespace tarvo::ntrip
