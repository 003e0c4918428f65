#include "tarvo/receiver/log_reader.h"

namespace tarvo {

void LogReader::SkipHeader() {
  std::streambuf& in = *input_.rdbuf();
  while (in.sgetc() == '#') {
    ++header_lines_;
    int character = in.sbumpc();
    while (character != std::char_traits<char>::eof() && character != '\n') character = in.sbumpc();
  }
  at_start_ = false;
}

std::optional<std::string> LogReader::Next() {
  if (at_start_) SkipHeader();
  std::streambuf& in = *input_.rdbuf();
  std::string piece;
  while (piece.size() < kLongestPiece) {
    const int character = in.sbumpc();
    if (character == std::char_traits<char>::eof()) break;
    piece.push_back(static_cast<char>(character));
    if (character == '\n') break;
  }
  if (piece.empty()) return std::nullopt;
  return piece;
}

}  // namespace tarvo
