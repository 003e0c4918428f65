/*
 * Opens a simulated receiver and runs it on a second thread until Stop() or the destructor sets
 * the shared flag and joins, so the thread ends before the members it uses are destroyed.
 */
#pragma once

// A receiver simulator running on its own thread for the length of a test.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tools/tarvo/simulator.h"

namespace test_support {

class RunningSimulator {
 public:
  explicit RunningSimulator(double seconds)
      : simulator({.fixes_per_second = 10, .duration_seconds = seconds}) {
    opened_ = simulator.Open();
    EXPECT_TRUE(opened_) << simulator.Error();
    if (opened_) runner_ = std::thread([this] { simulator.Run(stop_); });
  }
  ~RunningSimulator() { Stop(); }
  RunningSimulator(const RunningSimulator&) = delete;
  RunningSimulator& operator=(const RunningSimulator&) = delete;

  void Stop() {
    stop_ = true;
    // Not joinable after a failed open or an earlier Stop(), so the destructor can call this
    // again.
    if (runner_.joinable()) runner_.join();
  }
  bool Opened() const { return opened_; }

  tarvo::tool::ReceiverSimulator simulator;

 private:
  std::atomic<bool> stop_{false};
  std::thread runner_;
  bool opened_ = false;
};

}  // namespace test_support
