#pragma once

#include <map>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "tarvo/nmea/dispatcher/nmea0183.h"

namespace tarvo::tool {

// How each decoded sentence is printed.
struct ReportOptions {
  bool json = false;   // one JSON object per line
  bool write = false;  // the sentence as its decoder writes it back
  bool stats = false;  // counts per mnemonic and status at the end
};

// Decodes lines of NMEA text through one dispatcher and prints a report of each.
class SentenceReporter {
 public:
  SentenceReporter(std::ostream& out, ReportOptions options) : out_(out), options_(options) {}

  // One line of input, without its line end. Blank and non-NMEA lines are counted only.
  void Line(std::string line);
  // A line the reader had to cut short or that held bytes no sentence carries.
  void FramingError(const std::string& line);
  void PrintStatistics();

  int Count(const std::string& status) const;

 private:
  void Report(const std::string& status, const std::string& reason, RESPONSE* decoder,
              const std::string& address);

  std::ostream& out_;
  ReportOptions options_;
  CNMEA0183 nmea_;
  std::map<std::string, int> per_status_;
  std::map<std::string, int> per_mnemonic_;
};

}  // namespace tarvo::tool
