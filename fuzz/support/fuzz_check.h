#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tarvo::fuzz {

// Stops the run with a finding when a property the target checks does not hold: libFuzzer
// saves the input, the replay fails its test.
inline void Check(bool holds, const char* property, std::string_view detail = {}) {
  if (holds) return;
  std::fprintf(stderr, "fuzz finding: %s\n%.*s\n", property, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

}  // namespace tarvo::fuzz
