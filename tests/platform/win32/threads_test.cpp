/*
 * Checks on real threads that a started thread takes its priority and hands back its exit code,
 * and that a scoped locale stays with the thread that set it. A last check asks whether the system
 * is of the NT family. Workers are joined before their results are judged, so the main thread can
 * compare its own locale at the end.
 */
#include <gtest/gtest.h>
#include <locale.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tarvo/platform/system_info.h"
#include "tarvo/platform/thread.h"

namespace {

TEST(Thread, RunsBelowNormalPriorityAndReturnsItsExitCode) {
  // Starts at a value other than the expected one, so a body that never stored its priority cannot
  // pass.
  std::atomic<int> priority{THREAD_PRIORITY_NORMAL};
  platform::Thread thread;
  ASSERT_TRUE(thread.Start(
      [&] {
        priority = GetThreadPriority(GetCurrentThread());
        return 7;
      },
      platform::ThreadPriority::kBelowNormal));
  EXPECT_EQ(thread.Join(), 7);
  EXPECT_EQ(priority.load(), THREAD_PRIORITY_BELOW_NORMAL);
  EXPECT_FALSE(thread.IsRunning());
}

// The runtime locale changes for the calling thread only, and comes back afterwards.
TEST(ThreadLocale, MapsLocaleIdsWithCFallback) {
  struct Row {
    unsigned id;
    std::vector<std::string> allowed;
  };
  // Copied into a string, as a later setlocale call may overwrite the storage it returns.
  const std::string process_before = setlocale(LC_ALL, nullptr);
  for (const Row& row :
       {Row{1033, {"en-US", "English_United States.1252", "C"}},
        Row{1028, {"zh-TW", "Chinese (Traditional)_Taiwan.950", "C"}}, Row{1036, {"C"}}}) {
    std::thread worker([&] {
      const std::string before = setlocale(LC_ALL, nullptr);
      {
        platform::ScopedThreadLocale locale(row.id);
        EXPECT_NE(std::find(row.allowed.begin(), row.allowed.end(), locale.Name()),
                  row.allowed.end())
            << row.id << " gave " << locale.Name();
        // With "C" over "C" nothing changes, so there is no difference to look for.
        if (locale.Name() != before) {
          EXPECT_NE(setlocale(LC_ALL, nullptr), before);
        }
        std::thread other([&] { EXPECT_EQ(setlocale(LC_ALL, nullptr), process_before); });
        other.join();
      }
      EXPECT_EQ(setlocale(LC_ALL, nullptr), before);
    });
    worker.join();
  }
  EXPECT_EQ(setlocale(LC_ALL, nullptr), process_before);
}

TEST(SystemInfo, IsTheNtFamily) {
  EXPECT_EQ(platform::IsNtFamily(), 1);
}

}  // namespace
