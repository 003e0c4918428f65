#pragma once

#include <ostream>
#include <string>

#include "tools/tarvo/track_writer.h"

namespace tarvo::tool {

struct TrackSettings {
  std::string file;  // a log, "-" for standard input
  TrackFormat format = TrackFormat::kGpx;
  std::string output;  // the file to write; empty or "-" for standard output
};

// Merges the log's sentences into fixes (FixEpoch) and writes those with a position as a
// track; the fixes left out are counted on `err`. Returns the exit status.
int RunTrack(const TrackSettings& settings, std::ostream& out, std::ostream& err);

}  // namespace tarvo::tool
