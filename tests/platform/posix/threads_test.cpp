/*
 * Checks a thread's priority and exit code, the mapping of numeric locale ids, and the system
 * family. Nice value and locale are both read on a worker thread, since Linux keeps each per
 * thread.
 */
#include <gtest/gtest.h>
#include <locale.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#include "tarvo/platform/system_info.h"
#include "tarvo/platform/thread.h"

namespace {

TEST(Thread, RunsBelowNormalPriorityAndReturnsItsExitCode) {
  // -1 is also a valid nice value, so only errno tells a failed getpriority from a real answer.
  errno = 0;
  const int process_nice = getpriority(PRIO_PROCESS, 0);
  ASSERT_EQ(errno, 0);
  // Seeded with the process's own value, so the later comparison fails unless the thread stores a
  // higher one, which means a lower priority.
  std::atomic<int> thread_nice{process_nice};
  platform::Thread thread;
  ASSERT_TRUE(thread.Start(
      [&] {
        thread_nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
        return 7;
      },
      platform::ThreadPriority::kBelowNormal));
  EXPECT_EQ(thread.Join(), 7);
  EXPECT_GT(thread_nice.load(), process_nice);
  EXPECT_FALSE(thread.IsRunning());
  EXPECT_EQ(thread.Join(), 7) << "joining again returns at once";
}

TEST(ThreadLocale, MapsLocaleIdsWithCFallback) {
  struct Row {
    unsigned id;
    std::vector<std::string> allowed;
  };
  // Installed locales differ by machine, so several names pass; 1036 has to give C.
  for (const Row& row :
       {Row{1033, {"en_US.UTF-8", "en_US.utf8", "en_US", "C"}},
        Row{1028, {"zh_TW.UTF-8", "zh_TW.utf8", "zh_TW.Big5", "zh_TW", "C"}}, Row{1036, {"C"}}}) {
    // A new thread starts on the global locale, so no row inherits another's.
    std::thread worker([&] {
      const locale_t before = uselocale(nullptr);
      {
        platform::ScopedThreadLocale locale(row.id);
        EXPECT_NE(std::find(row.allowed.begin(), row.allowed.end(), locale.Name()),
                  row.allowed.end())
            << row.id << " gave " << locale.Name();
        EXPECT_NE(uselocale(nullptr), before);
      }
      EXPECT_EQ(uselocale(nullptr), before);
    });
    worker.join();
  }
}

TEST(SystemInfo, IsNotTheNtFamily) {
  EXPECT_EQ(platform::IsNtFamily(), 0);
}

}  // namespace
