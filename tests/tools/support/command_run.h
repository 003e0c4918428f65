#pragma once

// A subcommand's run function on a thread of its own, printing to outputs the test watches.
// The test stops it, or it ends by itself; either way it ends within a deadline of its own, so
// a command that never ends fails the test with a message instead of hanging it.

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <ostream>

#include "tools/support/watched_output.h"

namespace test_support {

class CommandRun {
 public:
  using Run =
      std::function<int(std::ostream& out, std::ostream& err, const std::atomic<bool>& stop)>;

  explicit CommandRun(Run run)
      : ended_(std::async(std::launch::async,
                          [this, run] { return run(out.stream, err.stream, stop_); })) {}
  ~CommandRun() { Stop(); }
  CommandRun(const CommandRun&) = delete;
  CommandRun& operator=(const CommandRun&) = delete;

  // The exit status when the command ends by itself within the deadline; empty (and the
  // command stopped) when it does not.
  std::optional<int> EndedWithin(std::chrono::seconds deadline) {
    if (ended_.wait_for(deadline) != std::future_status::ready) {
      Stop();
      return std::nullopt;
    }
    return Stop();
  }
  // Stops the command and returns its exit status.
  int Stop() {
    stop_ = true;
    if (ended_.valid()) status_ = ended_.get();
    return status_;
  }

  WatchedOutput out;
  WatchedOutput err;

 private:
  std::atomic<bool> stop_{false};
  int status_ = -1;
  std::future<int> ended_;
};

}  // namespace test_support
