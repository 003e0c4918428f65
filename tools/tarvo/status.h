#pragma once

#include <atomic>
#include <ostream>
#include <string>

#include "tools/tarvo/port_options.h"

namespace tarvo::tool {

struct StatusSettings {
  PortOptions port;  // the receiver to watch, unless a log is given
  std::string log;   // a recorded log to show the state at its end of
};

// Shows the receiver's status full-screen until `q`, `stop` or, without --reconnect, the loss
// of the device. Returns the exit status; messages for after the screen go to `err`.
int RunStatus(const StatusSettings& settings, std::ostream& err, const std::atomic<bool>& stop);

}  // namespace tarvo::tool
