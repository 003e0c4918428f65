/*
 * Runs a thread's message loop by hand: a window is installed for the calling thread, timers are
 * set and callbacks posted, and PumpMessage delivers them. The fixture installs its window before
 * a test and takes it out afterwards, because the thread functions act on the window of the thread
 * that calls them. Delivered timers are recorded in the window, where the tests read them.
 */
#include "tarvo/platform/main_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>
#include <vector>

namespace {

using Timers = std::map<unsigned, unsigned>;

class RecordingWindow : public platform::MainWindow {
 public:
  void OnTimer(unsigned id) override {
    fired.push_back(id);
    // Kills the timer from inside its own callback, so the pump must cope with a timer that
    // vanishes while it is being delivered.
    if (kill_on_fire) KillTimer(id);
  }
  std::vector<unsigned> fired;
  bool kill_on_fire = false;
};

class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override { platform::InstallMainWindow(&window); }
  // Runs before the fixture's members are destroyed, so the thread lets go of the window while it
  // still exists.
  void TearDown() override { platform::InstallMainWindow(nullptr); }

  // Pumps until the window has seen count timers or a minute has passed: time enough for a
  // millisecond timer on the slowest build.
  void PumpUntilFired(std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (window.fired.size() < count && std::chrono::steady_clock::now() < deadline) {
      // False means there was nothing to handle; the short sleep keeps the loop from spinning.
      // Reaching the deadline is not reported here, so callers must check what has fired.
      if (!platform::PumpMessage()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  RecordingWindow window;
};

TEST_F(MainWindowTest, TimersAreVisibleWithTheirIntervals) {
  EXPECT_TRUE(platform::SetThreadTimer(3, 1500));
  EXPECT_TRUE(platform::SetThreadTimer(5, 100));
  EXPECT_EQ(window.Timers(), (Timers{{3, 1500}, {5, 100}}));
  // Setting an id that already runs replaces its interval, 1500 by 200, and adds no second timer.
  EXPECT_TRUE(platform::SetThreadTimer(3, 200)) << "restarts with the new interval";
  EXPECT_EQ(window.Timers(), (Timers{{3, 200}, {5, 100}}));
  EXPECT_TRUE(window.KillTimer(5));
  EXPECT_FALSE(window.KillTimer(5));
  EXPECT_EQ(window.Timers(), (Timers{{3, 200}}));
  EXPECT_FALSE(platform::MessageWaiting()) << "nothing due yet";
}

TEST_F(MainWindowTest, PumpDeliversDueTimersUntilKilled) {
  window.SetTimer(7, 1);
  PumpUntilFired(2);
  // Exactly two entries, not at least two: this holds only if one PumpMessage call delivers no
  // more than one timer.
  EXPECT_EQ(window.fired, (std::vector<unsigned>{7, 7})) << "repeats";

  // Timer 7 is still running from the first half; its next firing is recorded and also removes it.
  window.kill_on_fire = true;
  window.fired.clear();
  PumpUntilFired(1);
  EXPECT_EQ(window.fired, std::vector<unsigned>{7});
  EXPECT_TRUE(window.Timers().empty());
  EXPECT_FALSE(platform::PumpMessage());
}

TEST_F(MainWindowTest, PostedMessagesComeFirstInOrder) {
  std::vector<int> order;
  platform::PostToThread([&] { order.push_back(1); });
  platform::PostToThread([&] { order.push_back(2); });
  EXPECT_TRUE(platform::MessageWaiting());
  while (platform::PumpMessage()) {
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(MainWindowTest, EachThreadHasItsOwnWindow) {
  std::thread other([] {
    // The fixture's window belongs to the thread that installed it, so here there is none and a
    // timer has nowhere to go.
    EXPECT_EQ(platform::ThreadMainWindow(), nullptr);
    EXPECT_FALSE(platform::SetThreadTimer(3, 1500));
    EXPECT_FALSE(platform::MessageWaiting());
    EXPECT_FALSE(platform::PumpMessage());
  });
  other.join();
  EXPECT_EQ(platform::ThreadMainWindow(), &window);
  EXPECT_TRUE(window.Timers().empty());
}

TEST(MainWindow, DestroyedWindowLeavesItsThread) {
  {
    RecordingWindow window;
    platform::InstallMainWindow(&window);
  }
  // Nobody installed a null window here: the destructor itself has to clear the thread's pointer,
  // or it would dangle.
  EXPECT_EQ(platform::ThreadMainWindow(), nullptr);
}

}  // namespace
