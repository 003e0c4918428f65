#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/tarvo/commands.h"
#include "tools/tarvo/sentence_report.h"

namespace tarvo::tool {
namespace {

struct DecodeSettings {
  std::vector<std::string> files;
  ReportOptions report;
};

int RunDecode(const DecodeSettings& settings) {
  SentenceReporter reporter(std::cout, settings.report);
  const auto read_all = [&reporter](std::istream& input) {
    std::string line;
    while (std::getline(input, line)) reporter.Line(line);
  };
  if (settings.files.empty()) {
    read_all(std::cin);
  }
  for (const std::string& path : settings.files) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      std::cerr << "tarvo decode: cannot open " << path << "\n";
      return 1;
    }
    read_all(file);
  }
  if (settings.report.stats) reporter.PrintStatistics();
  return 0;
}

}  // namespace

void AddDecodeCommand(CLI::App& app, int& exit_status) {
  auto settings = std::make_shared<DecodeSettings>();
  CLI::App* command =
      app.add_subcommand("decode", "Decode NMEA 0183 sentences from files or standard input");
  command->add_option("files", settings->files, "NMEA log files (standard input when none)");
  command->add_flag("--json", settings->report.json,
                    "Print one JSON object per sentence with the decoder's members");
  command->add_flag("--write", settings->report.write,
                    "Also print each decoded sentence as its decoder writes it back");
  command->add_flag("--stats", settings->report.stats,
                    "End with counts per sentence type and per status");
  command->callback([settings, &exit_status] { exit_status = RunDecode(*settings); });
}

}  // namespace tarvo::tool
