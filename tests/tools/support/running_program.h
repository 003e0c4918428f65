#pragma once

// A program run by a test as a child process, its standard output and error read through
// pipes: one pipe for both, or one each. Every wait has a deadline: a program that does not
// end is killed, and the test says so.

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

// How a program is started beyond its arguments.
struct ProgramSetup {
  // Added to the environment.
  std::vector<std::pair<std::string, std::string>> variables;
  // The file its standard input reads; empty: the test's own.
  std::string input_file;
  // Whether it starts with its standard input closed (input_file is then left unused).
  bool input_closed = false;
  // Whether its standard error is read apart from its output (Errors) instead of with it.
  bool separate_errors = false;
  // The file its standard output writes (/dev/full, say) instead of the pipe the test reads.
  std::string output_file;
  // Whether it starts with SIGPIPE ignored, so that a write to a closed pipe fails instead.
  bool broken_pipe_ignored = false;
};

class RunningProgram {
  static ProgramSetup WithVariables(std::vector<std::pair<std::string, std::string>> variables) {
    ProgramSetup setup;
    setup.variables = std::move(variables);
    return setup;
  }

 public:
  using Clock = std::chrono::steady_clock;

  // Starts the program with the arguments (the program first) and the variables added to the
  // environment.
  explicit RunningProgram(const std::vector<std::string>& arguments,
                          const std::vector<std::pair<std::string, std::string>>& variables = {})
      : RunningProgram(arguments, WithVariables(variables)) {}

  RunningProgram(const std::vector<std::string>& arguments, const ProgramSetup& setup) {
    int output[2];
    int errors[2] = {-1, -1};
    if (pipe2(output, O_CLOEXEC) != 0) return;
    if (setup.separate_errors && pipe2(errors, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      if (setup.input_closed) {
        close(STDIN_FILENO);
      } else if (!setup.input_file.empty()) {
        const int input = open(setup.input_file.c_str(), O_RDONLY);
        if (input < 0) _exit(126);
        dup2(input, STDIN_FILENO);
      }
      if (!setup.output_file.empty()) {
        const int file = open(setup.output_file.c_str(), O_WRONLY);
        if (file < 0) _exit(126);
        dup2(file, STDOUT_FILENO);
      } else {
        dup2(output[1], STDOUT_FILENO);
      }
      dup2(setup.separate_errors ? errors[1] : output[1], STDERR_FILENO);
      if (setup.broken_pipe_ignored) signal(SIGPIPE, SIG_IGN);
      for (const auto& [name, value] : setup.variables) setenv(name.c_str(), value.c_str(), 1);
      std::vector<char*> argv;
      for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(output[1]);
    output_.fd = output[0];
    if (setup.separate_errors) {
      close(errors[1]);
      errors_.fd = errors[0];
    }
  }
  ~RunningProgram() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      Reap(0);
    }
    for (Pipe* pipe : {&output_, &errors_})
      if (pipe->fd >= 0) close(pipe->fd);
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // True once the output so far meets the condition; false when the deadline passes or the
  // program's output ends first.
  template <typename Condition>
  bool WaitFor(Condition condition, std::chrono::seconds deadline = std::chrono::seconds(60)) {
    const Clock::time_point until = Clock::now() + deadline;
    while (!condition(output_.text)) {
      if (!ReadMore(until)) return condition(output_.text);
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

  // Closes the test's end of the program's standard output, as `head` does once it has its
  // lines; what it has read so far stays in Output().
  void CloseOutput() {
    if (output_.fd >= 0) close(output_.fd);
    output_.fd = -1;
  }

  // Sends the program a signal, as a user's kill or Ctrl-C does.
  void Signal(int signal_number) const {
    if (pid_ > 0 && !status_) kill(pid_, signal_number);
  }

  // Its standard output, and its standard error too unless separate_errors.
  const std::string& Output() const { return output_.text; }
  // Its standard error, with separate_errors.
  const std::string& Errors() const { return errors_.text; }
  // The most memory the program had resident, in KiB (once it has ended).
  long PeakMemoryKib() const { return peak_kib_; }
  // The processor time it used, user and system, in seconds (once it has ended).
  double CpuSeconds() const { return cpu_seconds_; }
  bool Started() const { return pid_ > 0 && output_.fd >= 0; }
  // Its process id, while it runs.
  pid_t Pid() const { return pid_; }

 private:
  struct Pipe {
    int fd = -1;
    std::string text;
  };

  // Reads what the program writes next on either pipe; false once both have ended, or at the
  // deadline.
  bool ReadMore(Clock::time_point until) {
    pollfd readable[2];
    Pipe* pipes[2];
    nfds_t count = 0;
    for (Pipe* pipe : {&output_, &errors_}) {
      if (pipe->fd < 0) continue;
      readable[count] = {pipe->fd, POLLIN, 0};
      pipes[count++] = pipe;
    }
    if (count == 0) return false;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0 || poll(readable, count, static_cast<int>(left)) <= 0) return false;
    for (nfds_t i = 0; i < count; ++i) {
      if (readable[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t read_count = read(pipes[i]->fd, buffer, sizeof buffer);
      if (read_count <= 0) {
        close(pipes[i]->fd);
        pipes[i]->fd = -1;
      } else {
        pipes[i]->text.append(buffer, static_cast<std::size_t>(read_count));
      }
    }
    return true;
  }
  void Reap(int options) {
    int status = 0;
    rusage usage{};
    if (pid_ <= 0 || wait4(pid_, &status, options, &usage) != pid_) return;
    peak_kib_ = usage.ru_maxrss;
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    cpu_seconds_ = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  pid_t pid_ = -1;
  Pipe output_;
  Pipe errors_;
  std::optional<int> status_;
  long peak_kib_ = 0;
  double cpu_seconds_ = 0;
};

}  // namespace test_support
