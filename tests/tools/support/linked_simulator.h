#pragma once

// A receiver behind a name that comes and goes, as udev names a USB receiver that is unplugged
// and plugged in again: a symbolic link to the terminal of a simulator of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tools/support/running_simulator.h"

namespace test_support {

class LinkedSimulator {
 public:
  // The link is made at `link`, to a running simulator.
  explicit LinkedSimulator(std::string link) : link_(std::move(link)) { PlugIn(); }
  ~LinkedSimulator() { Unplug(); }
  LinkedSimulator(const LinkedSimulator&) = delete;
  LinkedSimulator& operator=(const LinkedSimulator&) = delete;

  // A new simulator appears under the name.
  void PlugIn() {
    running_ = std::make_unique<RunningSimulator>(0);
    ASSERT_TRUE(running_->Opened());
    std::filesystem::create_symlink(running_->simulator.DevicePath(), link_);
  }
  // The name goes, and the simulator with its terminal.
  void Unplug() {
    std::error_code ignored;
    std::filesystem::remove(link_, ignored);
    running_.reset();
  }
  const std::string& Link() const { return link_; }

 private:
  std::string link_;
  std::unique_ptr<RunningSimulator> running_;
};

}  // namespace test_support
