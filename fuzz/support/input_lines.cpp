/*
 * Swaps a line's trailer for one computed from its body.
 */
#include "fuzz/support/input_lines.h"

#include <cstdio>

namespace tarvo::fuzz {

std::string WithFittingChecksum(std::string_view line) {
  line = line.substr(0, line.find('*'));
  unsigned sum = 0;
  // Skips the leading character: "$AB" gives 41 ^ 42 = 03.
  for (std::size_t i = 1; i < line.size(); ++i) sum ^= static_cast<unsigned char>(line[i]);
  char trailer[8];
  std::snprintf(trailer, sizeof trailer, "*%02X\r\n", sum & 0xFFU);
  return std::string(line) + trailer;
}

}  // namespace tarvo::fuzz
