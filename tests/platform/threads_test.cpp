#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tarvo/platform/event.h"
#include "tarvo/platform/message_box.h"
#include "tarvo/platform/system_info.h"
#include "tarvo/platform/thread.h"

namespace {

using platform::Event;

TEST(Event, ManualResetStaysSetAutoResetLetsOneThrough) {
  Event manual(true, true);
  EXPECT_TRUE(manual.Wait(0));
  EXPECT_TRUE(manual.Wait(0));
  manual.Reset();
  EXPECT_FALSE(manual.Wait(5));

  Event automatic(false, false);
  EXPECT_FALSE(automatic.Wait(0));
  automatic.Set();
  EXPECT_TRUE(automatic.Wait(0));
  EXPECT_FALSE(automatic.IsSet());
}

TEST(Event, SetFromAnotherThreadEndsAnUnlimitedWait) {
  Event done;
  std::thread setter([&] { done.Set(); });
  EXPECT_TRUE(done.Wait());
  setter.join();
}

// A thread cannot wait for its own end: Join from the thread itself is refused, and an object
// destroyed by its own thread lets the thread run on to its end instead of aborting.
TEST(Thread, JoinAndDestructionFromTheThreadItself) {
  platform::Thread thread;
  Event checked;
  int own_join = 0;
  platform::SystemError own_error;
  ASSERT_TRUE(thread.Start([&] {
    own_join = thread.Join();
    own_error = thread.LastError();
    checked.Set();
    return 3;
  }));
  ASSERT_TRUE(checked.Wait(10000)) << "the thread never got past its own Join";
  EXPECT_EQ(own_join, -1);
  EXPECT_EQ(own_error.number, EDEADLK);
  EXPECT_EQ(thread.Join(), 3);

  // Shared, since the detached thread may still be leaving Set when the test has moved on.
  auto started = std::make_shared<Event>();
  auto destroyed = std::make_shared<Event>();
  auto current = std::make_shared<std::atomic<bool>>(false);
  auto owned = std::make_unique<platform::Thread>();
  platform::Thread* raw = owned.get();
  ASSERT_TRUE(owned->Start([started, destroyed, current, raw] {
    started->Wait();
    *current = raw->IsCurrent();
    delete raw;
    destroyed->Set();
    return 0;
  }));
  EXPECT_FALSE(owned->IsCurrent());
  owned.release();  // the thread deletes it
  started->Set();
  EXPECT_TRUE(destroyed->Wait(10000)) << "destroying the thread object on its own thread failed";
  EXPECT_TRUE(current->load());
}

TEST(MessageBox, GoesToTheInstalledHandler) {
  std::vector<std::string> shown;
  const auto previous =
      platform::SetMessageBoxHandler([&](const std::string& text) { shown.push_back(text); });
  std::thread reader([] { platform::ShowMessageBox("NO"); });
  reader.join();
  platform::SetMessageBoxHandler(previous);
  EXPECT_EQ(shown, std::vector<std::string>{"NO"});

  testing::internal::CaptureStderr();
  platform::ShowMessageBox("to stderr");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "to stderr\n");
}

TEST(TickCount, CountsMilliseconds) {
  const std::uint32_t start = platform::TickCount();
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const std::uint32_t elapsed = platform::TickCount() - start;
  EXPECT_GE(elapsed, 5u);
  EXPECT_LT(elapsed, 60000u);
}

}  // namespace
