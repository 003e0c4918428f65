#include "tarvo/receiver/split_stream.h"

#include <array>
#include <ios>
#include <streambuf>
#include <vector>

namespace tarvo {
namespace {

// The next bytes of the input, up to and including a line end (LF, CR or CR LF) or as many as
// fit: a line is handed over as soon as it is complete (a pipe, a terminal), a long one in
// parts. Zero at the end of the input.
std::size_t ReadUpToLineEnd(std::istream& input, char* block, std::size_t size) {
  constexpr int kEnd = std::char_traits<char>::eof();
  std::streambuf& in = *input.rdbuf();
  std::size_t count = 0;
  try {
    while (count < size) {
      const int character = in.sbumpc();
      if (character == kEnd) {
        input.setstate(std::ios::eofbit);
        break;
      }
      block[count++] = static_cast<char>(character);
      if (character == '\n') break;
      if (character == '\r') {
        // The splitter needs the next byte to end a line at a lone CR anyway: an LF after the
        // CR comes in the same block.
        if (count < size && in.sgetc() == '\n') block[count++] = static_cast<char>(in.sbumpc());
        break;
      }
    }
  } catch (...) {
    input.setstate(std::ios::badbit);  // the stream's buffer failed to read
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
