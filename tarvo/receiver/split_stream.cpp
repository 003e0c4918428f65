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

bool SplitStream(std::istream& input, const std::function<void(const ReceivedPiece&)>& take,
                 StreamSplitter::Limits limits) {
  StreamSplitter splitter(limits);
  std::array<char, 16384> block;
  std::vector<ReceivedPiece> pieces;
  const auto hand_over = [&] {
    for (const ReceivedPiece& piece : pieces) take(piece);
    pieces.clear();
  };
  while (const std::size_t count = ReadUpToLineEnd(input, block.data(), block.size())) {
    splitter.Feed(block.data(), count, pieces);
    hand_over();
  }
  splitter.Flush(pieces);
  hand_over();
  return !input.bad();
}

}  // namespace tarvo
