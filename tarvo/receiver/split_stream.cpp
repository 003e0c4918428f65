#include "tarvo/receiver/split_stream.h"

#include <array>
#include <vector>

namespace tarvo {
namespace {

// The next bytes of the input, up to and including a line end or as many as fit: a line is
// handed over as soon as it is complete (a pipe, a terminal), a long one in parts. Zero at the
// end of the input.
std::size_t ReadUpToLineEnd(std::istream& input, char* block, std::size_t size) {
  input.getline(block, static_cast<std::streamsize>(size));
  const auto count = static_cast<std::size_t>(input.gcount());
  if (count == 0) return 0;
  if (!input.fail() && !input.eof()) {
    block[count - 1] = '\n';  // the line end getline took and put a zero in place of
  } else if (input.fail() && !input.eof()) {
    input.clear();  // the block is full; the line goes on in the next
  }
  return count;
}

}  // namespace

bool SplitStreamWhile(std::istream& input, const std::function<bool(const ReceivedPiece&)>& take,
                      StreamSplitter::Limits limits) {
  StreamSplitter splitter(limits);
  std::array<char, 16384> block;
  std::vector<ReceivedPiece> pieces;
  bool going = true;
  const auto hand_over = [&] {
    for (const ReceivedPiece& piece : pieces) {
      going = take(piece);
      if (!going) break;
    }
    pieces.clear();
  };
  while (going) {
    const std::size_t count = ReadUpToLineEnd(input, block.data(), block.size());
    if (count == 0) break;
    splitter.Feed(block.data(), count, pieces);
    hand_over();
  }
  if (going) {
    splitter.Flush(pieces);
    hand_over();
  }
  return !input.bad();
}

bool SplitStream(std::istream& input, const std::function<void(const ReceivedPiece&)>& take,
                 StreamSplitter::Limits limits) {
  return SplitStreamWhile(
      input,
      [&](const ReceivedPiece& piece) {
        take(piece);
        return true;
      },
      limits);
}

}  // namespace tarvo
