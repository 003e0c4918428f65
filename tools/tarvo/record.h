#pragma once

#include <atomic>
#include <ostream>
#include <string>

#include "tools/tarvo/port_options.h"

namespace tarvo::tool {

struct RecordSettings {
  PortOptions port;
  std::string output;           // the file written
  double duration_seconds = 0;  // 0: until stopped
};

// Writes every byte the port sends to the output file, after a header line saying where and
// when, until `stop` is set, the duration has passed or the device goes away; what arrived
// is flushed to the file either way. Returns the exit status.
int RunRecord(const RecordSettings& settings, std::ostream& err, const std::atomic<bool>& stop);

}  // namespace tarvo::tool
