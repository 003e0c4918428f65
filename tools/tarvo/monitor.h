#pragma once

#include <atomic>
#include <ostream>
#include <string>
#include <vector>

#include "tools/tarvo/port_options.h"
#include "tools/tarvo/sentence_report.h"

namespace tarvo::tool {

struct MonitorSettings {
  PortOptions port;
  std::vector<std::string> sends;  // receiver commands, "CODE [ARGS]"
  double duration_seconds = 0;     // 0: until stopped
  ReportOptions report;
};

// Opens the receiver, sends the commands one per reply, and decodes what arrives until `stop`
// is set, the duration has passed or the device goes away. Returns the exit status.
int RunMonitor(const MonitorSettings& settings, std::ostream& out, std::ostream& err,
               const std::atomic<bool>& stop);

}  // namespace tarvo::tool
