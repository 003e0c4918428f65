#pragma once

#include <atomic>
#include <ostream>
#include <string>

#include "tarvo/nmea/dispatcher/log_pace.h"

namespace tarvo::tool {

struct ReplaySettings {
  std::string file;  // a recorded log
  double speed = 1;  // 2: twice as fast as recorded
  double lines_per_second = tarvo::nmea::LogPace::kDefaultLinesPerSecond;  // a log without times
  bool loop = false;                                                       // again until stopped
};

// Creates a pseudo-terminal, prints its path as the first line of `out`, and plays the log
// onto it at its recorded pace, every byte of it but the comment lines it starts with. Without
// `loop` it ends once the reader has taken the last byte; with it, when `stop` is set. Returns
// the exit status.
int RunReplay(const ReplaySettings& settings, std::ostream& out, std::ostream& err,
              const std::atomic<bool>& stop);

}  // namespace tarvo::tool
