/*
 * Derives a millisecond tick from the monotonic clock, which setting the wall clock does not move.
 */
#include "tarvo/platform/system_info.h"

#include <time.h>

namespace platform {

std::uint32_t TickCount() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const auto milliseconds = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                            static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
  // Keeps the low 32 bits: 4294967297 ms comes out as 1.
  return static_cast<std::uint32_t>(milliseconds);
}

int IsNtFamily() {
  return 0;
}

}  // namespace platform
