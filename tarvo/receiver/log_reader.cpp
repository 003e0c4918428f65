/*
 * Splits a stream into lines without changing a byte, after skipping the leading comment lines on
 * the first call to Next. It works on the stream buffer directly, so reaching the end does not set
 * the stream's own state flags.
 */
#include "tarvo/receiver/log_reader.h"

namespace tarvo {
namespace {

constexpr int kEnd = std::char_traits<char>::eof();

// Takes the LF of a CR LF after its CR, so that the pair is one line end.
void TakeLfAfterCr(std::streambuf& in, std::string* piece) {
  if (in.sgetc() != '\n') return;
  in.sbumpc();
  if (piece != nullptr) piece->push_back('\n');
}

}  // namespace

void LogReader::SkipHeader() {
  std::streambuf& in = *input_.rdbuf();
  // Only peeks, so the first byte that does not start a comment stays for Next.
  while (in.sgetc() == '#') {
    ++header_lines_;
    int character = in.sbumpc();
    while (character != kEnd && character != '\n' && character != '\r') character = in.sbumpc();
    if (character == '\r') TakeLfAfterCr(in, nullptr);
  }
  at_start_ = false;
}

std::optional<std::string> LogReader::Next() {
  if (at_start_) SkipHeader();
  std::streambuf& in = *input_.rdbuf();
  std::string piece;
  while (piece.size() < kLongestPiece) {
    const int character = in.sbumpc();
    if (character == kEnd) break;
    piece.push_back(static_cast<char>(character));
    if (character == '\n') break;
    if (character == '\r') {
      TakeLfAfterCr(in, &piece);
      break;
    }
  }
  // Empty only when the input ended before any byte; a blank line still carries its line end.
  if (piece.empty()) return std::nullopt;
  return piece;
}

}  // namespace tarvo
