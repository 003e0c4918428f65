#pragma once

// A program run by a test as a child process, its standard output and error read through a
// pipe. Every wait has a deadline: a program that does not end is killed, and the test says so.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace test_support {

class RunningProgram {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts the program with the arguments (the program first) and the variables added to the
  // environment.
  explicit RunningProgram(const std::vector<std::string>& arguments,
                          const std::vector<std::pair<std::string, std::string>>& variables = {}) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(ends[1], STDOUT_FILENO);
      dup2(ends[1], STDERR_FILENO);
      for (const auto& [name, value] : variables) setenv(name.c_str(), value.c_str(), 1);
      std::vector<char*> argv;
      for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(ends[1]);
    output_ = ends[0];
  }
  ~RunningProgram() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      Reap(0);
    }
    if (output_ >= 0) close(output_);
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // True once the output so far meets the condition; false when the deadline passes or the
  // program's output ends first.
  template <typename Condition>
  bool WaitFor(Condition condition, std::chrono::seconds deadline = std::chrono::seconds(60)) {
    const Clock::time_point until = Clock::now() + deadline;
    while (!condition(output_text_)) {
      if (!ReadMore(until)) return condition(output_text_);
    }
    return true;
  }

  // The exit status (-1 when a signal ended it) once the program has ended within the
  // deadline; empty when it has not, and then it is killed.
  std::optional<int> EndedWithin(std::chrono::seconds deadline) {
    const Clock::time_point until = Clock::now() + deadline;
    while (ReadMore(until)) {
    }
    while (!status_ && Clock::now() < until) {
      Reap(WNOHANG);
      if (!status_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!status_) {
      kill(pid_, SIGKILL);
      Reap(0);
      return std::nullopt;
    }
    return status_;
  }

  const std::string& Output() const { return output_text_; }
  // The most memory the program had resident, in KiB (once it has ended).
  long PeakMemoryKib() const { return peak_kib_; }
  bool Started() const { return pid_ > 0 && output_ >= 0; }

 private:
  // Reads what the program writes next; false at the end of its output or the deadline.
  bool ReadMore(Clock::time_point until) {
    if (output_ < 0) return false;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    pollfd readable{output_, POLLIN, 0};
    if (left <= 0 || poll(&readable, 1, static_cast<int>(left)) <= 0) return false;
    char buffer[4096];
    const ssize_t count = read(output_, buffer, sizeof buffer);
    if (count <= 0) {
      close(output_);
      output_ = -1;
      return false;
    }
    output_text_.append(buffer, static_cast<std::size_t>(count));
    return true;
  }
  void Reap(int options) {
    int status = 0;
    rusage usage{};
    if (pid_ <= 0 || wait4(pid_, &status, options, &usage) != pid_) return;
    peak_kib_ = usage.ru_maxrss;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  pid_t pid_ = -1;
  int output_ = -1;
  std::string output_text_;
  std::optional<int> status_;
  long peak_kib_ = 0;
};

}  // namespace test_support
