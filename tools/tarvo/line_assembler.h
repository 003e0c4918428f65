#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::tool {

// Cuts the byte stream of a receiver into NMEA sentences and binary command replies, whatever
// the blocks the reader thread happens to deliver: a sentence split across blocks, several in
// one block, a line longer than any real sentence, a stray CR, binary bytes between sentences.
class LineAssembler {
 public:
  struct Piece {
    enum Kind {
      kSentence,      // one sentence from "$" to its line end (line end removed)
      kReply,         // one reply frame: "@", code, length (2 bytes, low first), data
      kFramingError,  // bytes that began as a sentence or reply but formed none
    };
    Kind kind;
    std::string bytes;
  };

  // Tells a whole reply from bytes that only looked like the start of one. When it answers
  // false, the bytes after the "@" are read again as sentences, so none is lost.
  using ReplyCheck = std::function<bool(const std::string& reply)>;
  explicit LineAssembler(ReplyCheck reply_check = nullptr) : reply_check_(std::move(reply_check)) {}

  // Longest sentence taken: NMEA allows 82 characters; proprietary ones run longer.
  static constexpr std::size_t kLongestSentence = 256;
  static constexpr std::size_t kLongestReply = 256;

  void Feed(const unsigned char* data, std::size_t size, std::vector<Piece>& pieces);
  // Bytes skipped between sentences and replies.
  std::size_t IgnoredBytes() const { return ignored_; }

 private:
  enum class State { kIdle, kSentence, kReplyHeader, kReplyData };

  void Take(unsigned char byte, std::vector<Piece>& pieces);
  void Fail(std::vector<Piece>& pieces);
  void FinishReply(std::vector<Piece>& pieces, bool plausible);

  ReplyCheck reply_check_;
  State state_ = State::kIdle;
  std::string buffer_;
  std::size_t reply_length_ = 0;
  std::size_t ignored_ = 0;
};

}  // namespace tarvo::tool
