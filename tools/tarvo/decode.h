#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/tarvo/sentence_report.h"

namespace tarvo::tool {

struct DecodeSettings {
  std::vector<std::string> files;  // "-" for standard input; standard input when none
  ReportOptions report;
};

// Decodes the files one after another as a receiver's stream: read in blocks, cut by the
// library's splitter, so a line of any length costs bounded memory and is reported as noise.
// Returns the exit status.
int RunDecode(const DecodeSettings& settings, std::ostream& out, std::ostream& err);

}  // namespace tarvo::tool
