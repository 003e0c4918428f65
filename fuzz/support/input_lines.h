#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Calls take(line) for every line of the text, without its LF or CR LF; the text after the
// last LF is a line too.
template <class Take>
void ForEachLine(std::string_view text, Take take) {
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    take(line);
    start = end + 1;
  }
}

// The line up to its first "*", with a "*hh" trailer that fits that body, and CR LF: so that
// mutated lines get past the checksum test and reach the decoders.
std::string WithFittingChecksum(std::string_view line);

}  // namespace tarvo::fuzz
