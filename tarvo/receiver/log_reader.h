#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace tarvo {

/// Reads a recorded receiver stream line by line with every byte kept, for a program that plays
/// it back: sentences, reply frames and noise alike come out as they are in the file, in order.
/// A line ends at CR LF, at a lone LF or at a lone CR.
/// The comment lines ("# ...") a log starts with, such as the header `tarvo record` writes, are
/// skipped; later ones are data like any other line. A line longer than kLongestPiece comes out
/// in pieces of that length, so memory stays bounded whatever the file holds.
class LogReader {
 public:
  /// The most bytes one piece holds.
  static constexpr std::size_t kLongestPiece = 4096;

  /// A reader of `input`, which must outlive it.
  explicit LogReader(std::istream& input) : input_(input) {}

  /// The next line with its line end (none on a last line the file ends without), or the next
  /// piece of a long one; empty at the end of the input.
  std::optional<std::string> Next();
  /// How many comment lines were skipped at the start.
  std::size_t HeaderLines() const { return header_lines_; }

 private:
  void SkipHeader();

  std::istream& input_;
  bool at_start_ = true;
  std::size_t header_lines_ = 0;
};

}  // namespace tarvo
