#pragma once

// scripted_caster.py run for the length of a test: a caster on 127.0.0.1 that answers every
// request one wrong way (an HTTP 500, garbage, silence, bad frames, a close...). The script is
// killed when the test ends.

#include <chrono>
#include <regex>
#include <string>

#include "tools/support/running_program.h"

namespace test_support {

class ScriptedCaster {
 public:
  // Starts the script with the answer it is to give (see the script's own description).
  explicit ScriptedCaster(const std::string& answer)
      : program_({"/usr/bin/python3",
                  std::string(TARVO_SOURCE_DIR) + "/tests/ntrip/support/scripted_caster.py",
                  answer}) {
    std::smatch match;
    if (program_.WaitFor(
            [&](const std::string& text) {
              return std::regex_search(text, match, std::regex("listening on (\\d+)\n"));
            },
            std::chrono::seconds(10)))
      port_ = std::stoi(match[1]);
  }

  bool Started() const { return port_ != 0; }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
  // True once it has taken `count` connections; false at the deadline.
  bool TookConnections(int count, std::chrono::seconds deadline) {
    return program_.WaitFor(
        [&](const std::string& text) {
          return text.find("connection " + std::to_string(count) + "\n") != std::string::npos;
        },
        deadline);
  }

 private:
  RunningProgram program_;
  int port_ = 0;
};

}  // namespace test_support
