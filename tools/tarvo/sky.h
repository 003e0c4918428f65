#pragma once

#include <atomic>
#include <ostream>
#include <string>

#include "tools/tarvo/port_options.h"

namespace tarvo::tool {

struct SkySettings {
  std::string file;             // a log, "-" for standard input; empty with a port
  PortOptions port;             // device empty: read the file
  std::string output;           // the SVG file, "-" for standard output
  bool track = false;           // draw each satellite's path
  double duration_seconds = 0;  // with a port: 0 until stopped
};

// Reads the log to its end, or the port until `stop` is set, the duration has passed or the
// device goes away, and draws the last sky it reported as an SVG. Returns the exit status.
int RunSky(const SkySettings& settings, std::ostream& out, std::ostream& err,
           const std::atomic<bool>& stop);

}  // namespace tarvo::tool
