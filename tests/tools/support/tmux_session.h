#pragma once

// A program run full-screen in a tmux session of a fixed size, on a tmux server of the test's
// own (its own socket), so that it never touches another server; the server goes when the
// session does. The test reads the screen as text and types keys.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/support/running_program.h"

namespace test_support {

// The full path of a program found on PATH; empty when there is none.
inline std::string ProgramOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::string candidate = folder + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// A word for the shell, in single quotes.
inline std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  for (const char character : word)
    quoted += character == '\'' ? "'\\''" : std::string(1, character);
  return quoted + "'";
}

class TmuxSession {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts `command` (its words) in `folder`, in a window of the size given. The pane stays
  // after the program ends, so that the screen it left can be read.
  TmuxSession(const std::vector<std::string>& command, const std::string& folder, int columns,
              int rows)
      : tmux_(ProgramOnPath("tmux")),
        socket_("tarvo-test-" + std::to_string(getpid()) + "-" + std::to_string(++sessions_)),
        status_file_("/tmp/" + socket_ + ".status") {
    if (tmux_.empty()) {
      ADD_FAILURE() << "tmux is missing: scripts/install-dependencies installs it";
      return;
    }
    // The shell writes the program's exit status to a file: tmux's own record of it is not
    // there on every system.
    std::string line = "sh -c " + Quoted("\"$@\"; echo $? > " + Quoted(status_file_)) + " sh";
    for (const std::string& word : command) line += " " + Quoted(word);
    started_ =
        Run({"new-session", "-d", "-s", "test", "-c", folder, "-x", std::to_string(columns), "-y",
             std::to_string(rows), line, ";", "set-option", "-w", "remain-on-exit", "on"})
            .has_value();
    EXPECT_TRUE(started_) << "tmux did not start a session";
  }
  ~TmuxSession() {
    if (!tmux_.empty()) Run({"kill-server"});
    std::remove(status_file_.c_str());
  }
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  bool Started() const { return started_; }

  // The screen as text, a line per row; with `colours`, with the escape sequences of its
  // colours and attributes.
  std::string Screen(bool colours = false) {
    std::vector<std::string> words = {"capture-pane", "-p", "-t", "test"};
    if (colours) words.push_back("-e");
    return Run(words).value_or("");
  }

  // True once the screen meets the condition; false when the deadline passes first.
  template <typename Condition>
  bool WaitForScreen(Condition condition,
                     std::chrono::seconds deadline = std::chrono::seconds(60)) {
    const Clock::time_point until = Clock::now() + deadline;
    while (!condition(Screen())) {
      if (Clock::now() >= until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
  }
  bool WaitForText(const std::string& text) {
    return WaitForScreen(
        [&](const std::string& screen) { return screen.find(text) != std::string::npos; });
  }

  void Resize(int columns, int rows) {
    Run({"resize-window", "-t", "test", "-x", std::to_string(columns), "-y", std::to_string(rows)});
  }
  void Keys(const std::string& keys) { Run({"send-keys", "-t", "test", keys}); }

  // A value of the pane, as tmux's format "#{name}" gives it.
  std::string PaneValue(const std::string& name) {
    std::string value =
        Run({"display-message", "-p", "-t", "test", "#{" + name + "}"}).value_or("");
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  }

  // The program's exit status once it has ended within the deadline.
  std::optional<int> EndedWithin(std::chrono::seconds deadline) {
    const Clock::time_point until = Clock::now() + deadline;
    for (;;) {
      std::ifstream file(status_file_);
      int status = 0;
      if (file >> status) return status;
      if (Clock::now() >= until) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }

 private:
  // Runs a tmux command on this server; its output when it succeeded.
  std::optional<std::string> Run(const std::vector<std::string>& words) {
    std::vector<std::string> arguments = {tmux_, "-L", socket_, "-f", "/dev/null"};
    arguments.insert(arguments.end(), words.begin(), words.end());
    const std::vector<std::pair<std::string, std::string>> outside_tmux = {{"TMUX", ""}};
    RunningProgram tmux(arguments, outside_tmux);
    const std::optional<int> status = tmux.EndedWithin(std::chrono::seconds(30));
    if (status != 0) return std::nullopt;
    return tmux.Output();
  }

  std::string tmux_;
  std::string socket_;
  std::string status_file_;
  bool started_ = false;
  static inline int sessions_ = 0;
};

}  // namespace test_support
