#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "tarvo/receiver/split_stream.h"
#include "tools/tarvo/commands.h"
#include "tools/tarvo/decode.h"

namespace tarvo::tool {

int RunDecode(const DecodeSettings& settings, std::ostream& out, std::ostream& err) {
  SentenceReporter reporter(out, settings.report);
  const auto decode = [&](std::istream& input, const std::string& name) {
    const bool read =
        SplitStream(input, [&](const ReceivedPiece& piece) { reporter.Piece(piece); });
    reporter.EndNoiseLine();
    if (!read) err << "tarvo decode: cannot read " << name << "\n";
    return read;
  };
  int status = 0;
  if (settings.files.empty() && !decode(std::cin, "standard input")) status = 1;
  for (const std::string& path : settings.files) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      err << "tarvo decode: cannot open " << path << "\n";
      return 1;
    }
    if (!decode(file, path)) status = 1;
  }
  if (settings.report.stats) reporter.PrintStatistics();
  return status;
}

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
  command->callback(
      [settings, &exit_status] { exit_status = RunDecode(*settings, std::cout, std::cerr); });
}

}  // namespace tarvo::tool
