#pragma once

// Bounds for tests of waits that a lost device must end: far longer than any working wait takes,
// even in a loaded sanitizer build, so that only a wait that outlasts the device runs into them.

#include <time.h>

#include <chrono>

namespace test_support {

constexpr int kLongWaitMs = 20000;
// A wait the device's loss ended comes back well within this.
constexpr auto kEndedByTheLoss = std::chrono::milliseconds(kLongWaitMs / 2);
// Processor time of a wait that ended with the device; one that read again and again until its
// time ran out would use seconds.
constexpr auto kFewProcessorSeconds = std::chrono::seconds(2);

// Processor time the calling thread has used.
inline std::chrono::nanoseconds ThreadCpuTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace test_support
