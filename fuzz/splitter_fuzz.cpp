// Fuzz target: any bytes as a receiver's stream through the stream splitter, with the normal
// limits and with small ones that overlong lines and replies reach. The stream is fed whole,
// in blocks of every size and at random cuts: each way must give the same pieces. Every byte
// lands in a piece but for the line ends between pieces, in order, and no piece is longer than
// its limit allows.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/input_lines.h"
#include "tarvo/tarvo.h"

namespace {

using tarvo::ReceivedPiece;
using tarvo::StreamSplitter;

// Blocks of every size from 1 to the stream's length, up to this length; a longer stream's
// larger blocks are left to the random cuts.
constexpr std::size_t kEverySizeUpTo = 256;

std::vector<ReceivedPiece> Split(std::string_view stream, StreamSplitter::Limits limits,
                                 const std::function<std::size_t(std::size_t)>& next_block) {
  StreamSplitter splitter(limits);
  std::vector<ReceivedPiece> pieces;
  for (std::size_t at = 0; at < stream.size();) {
    const std::size_t block = std::min(next_block(at), stream.size() - at);
    splitter.Feed(stream.data() + at, block, pieces);
    at += block;
  }
  splitter.Flush(pieces);
  return pieces;
}

bool SamePieces(const std::vector<ReceivedPiece>& a, const std::vector<ReceivedPiece>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.kind == y.kind && x.bytes == y.bytes && x.command == y.command;
  });
}

// The pieces hold the stream's bytes in order, leaving out only CR and LF.
bool KeepsEveryByte(std::string_view stream, const std::vector<ReceivedPiece>& pieces) {
  std::size_t at = 0;
  for (const ReceivedPiece& piece : pieces) {
    for (const char byte : piece.bytes) {
      while (at < stream.size() && stream[at] != byte) {
        if (stream[at] != '\r' && stream[at] != '\n') return false;
        ++at;
      }
      if (at == stream.size()) return false;
      ++at;
    }
  }
  return std::all_of(stream.begin() + static_cast<std::ptrdiff_t>(at), stream.end(),
                     [](char c) { return c == '\r' || c == '\n'; });
}

void CheckPieces(std::string_view stream, StreamSplitter::Limits limits,
                 const std::vector<ReceivedPiece>& pieces) {
  tarvo::fuzz::Check(KeepsEveryByte(stream, pieces), "the pieces lose or reorder bytes");
  for (const ReceivedPiece& piece : pieces) {
    // A reply: "@", code, length and the data with its sum. A line: the limit and its CR LF.
    const std::size_t longest =
        piece.kind == ReceivedPiece::kReply ? limits.longest_reply + 4 : limits.longest_line + 2;
    tarvo::fuzz::Check(
        !piece.bytes.empty() && piece.bytes.size() <= longest,
        "a piece is empty or longer than its limit",
        "kind " + std::to_string(piece.kind) + ": " + piece.bytes + "\nin " + std::string(stream));
    if (piece.kind == ReceivedPiece::kSentence) {
      tarvo::fuzz::Check(piece.bytes[0] == '$' || piece.bytes[0] == '!',
                         "a sentence starts with neither $ nor !", piece.bytes);
      (void)piece.Sentence();
    }
  }
}

void CheckSplitting(std::string_view stream, StreamSplitter::Limits limits) {
  const auto whole = Split(stream, limits, [&](std::size_t) { return stream.size(); });
  CheckPieces(stream, limits, whole);

  const std::size_t largest = std::min(stream.size(), kEverySizeUpTo);
  for (std::size_t size = 1; size <= largest; ++size) {
    tarvo::fuzz::Check(SamePieces(whole, Split(stream, limits, [&](std::size_t) { return size; })),
                       "blocks of one size give other pieces", std::to_string(size));
  }
  // Random cuts, the same for the same stream.
  std::minstd_rand random(static_cast<unsigned>(std::hash<std::string_view>()(stream)) | 1U);
  for (int round = 0; round < 8; ++round) {
    const std::size_t widest = 1 + random() % (stream.size() + 1);
    const auto cut = [&](std::size_t) { return 1 + random() % widest; };
    tarvo::fuzz::Check(SamePieces(whole, Split(stream, limits, cut)),
                       "blocks cut at random give other pieces");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view stream = tarvo::fuzz::AsText(data, size);
  CheckSplitting(stream, StreamSplitter::Limits{});
  CheckSplitting(stream, {.longest_line = 40, .longest_reply = 16});
  return 0;
}
