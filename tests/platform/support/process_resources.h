#pragma once

// What the process holds, to show that repeated work gives everything back.

#include <malloc.h>

#include <cstddef>
#include <filesystem>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizer runtimes export this; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#define TARVO_TEST_SANITIZED 1
#else
#define TARVO_TEST_SANITIZED 0
#endif

namespace test_support {

// True in a sanitizer build, where work costs many times more and long loops are cut down.
constexpr bool kSanitized = TARVO_TEST_SANITIZED != 0;

inline std::size_t EntriesIn(const char* folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

struct ProcessResources {
  std::size_t descriptors = 0;  // entries of /proc/self/fd
  std::size_t threads = 0;      // entries of /proc/self/task
  std::size_t heap_bytes = 0;   // allocated and not yet freed

  static ProcessResources Now() {
    ProcessResources now;
    now.descriptors = EntriesIn("/proc/self/fd");
    now.threads = EntriesIn("/proc/self/task");
#if TARVO_TEST_SANITIZED
    // The sanitizer's own count: memory held back in its quarantine is not in use.
    now.heap_bytes = __sanitizer_get_current_allocated_bytes();
#else
    now.heap_bytes = mallinfo2().uordblks;
#endif
    return now;
  }
};

}  // namespace test_support
