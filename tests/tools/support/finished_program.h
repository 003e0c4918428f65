#pragma once

// A program run by a test to its end, its output and errors read apart.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tools/support/running_program.h"

namespace test_support {

struct Finished {
  int status = -2;  // -2: did not end within the deadline
  std::string out;
  std::string err;
};

// Runs the command (the program first) to its end, standard input read from `input` (empty:
// /dev/null), within a deadline of two minutes.
inline Finished RunToEnd(const std::vector<std::string>& command, const std::string& input = "") {
  ProgramSetup setup;
  setup.input_file = input.empty() ? "/dev/null" : input;
  setup.separate_errors = true;
  RunningProgram program(command, setup);
  const std::optional<int> status = program.EndedWithin(std::chrono::seconds(120));
  return {status.value_or(-2), program.Output(), program.Errors()};
}

}  // namespace test_support
