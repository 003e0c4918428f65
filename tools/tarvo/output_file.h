#pragma once

#include <atomic>
#include <functional>
#include <ostream>
#include <string>

namespace tarvo::tool {

// The name messages give a command's standard output.
inline constexpr const char* kStandardOutput = "standard output";

// Watches what a command writes: a write that fails (a full disk, a pipe closed with SIGPIPE
// ignored) is said once on `err` as "WHO: cannot write NAME: REASON", the reason from the errno
// the failed write left, and the command stops and exits non-zero. Good and Finish are called
// on the thread that writes (errno is that thread's).
class OutputWatch {
 public:
  OutputWatch(std::ostream& out, std::ostream& err, std::string who,
              std::string name = kStandardOutput);

  // True while everything written so far has been taken; says the first failure.
  bool Good();
  // Flushes what the stream holds back, then Good(): for the end of the output.
  bool Finish();
  // Whether a failure was said: safe to ask from another thread than the writing one.
  bool Failed() const { return reported_.load(); }

 private:
  std::ostream& out_;
  std::ostream& err_;
  std::string who_;
  std::string name_;
  std::atomic<bool> reported_{false};
};

// Hands `write` standard output (`out`) when `path` is empty or "-", else the file at `path`.
// False when the output could not be written, said on `err` as "WHO: cannot write PATH: REASON".
bool WriteOutput(const std::string& path, std::ostream& out, std::ostream& err,
                 const std::string& who, const std::function<void(std::ostream&)>& write);

}  // namespace tarvo::tool
