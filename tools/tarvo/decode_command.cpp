/*
 * Registers the decode subcommand and runs it. Each input is opened in turn and cut into pieces,
 * which go to a single reporter that lasts for the whole run. A failed input sets the status to 1
 * and the loop goes on, while failed output ends the run early.
 */
#include <iostream>
#include <memory>
#include <string>

#include "tarvo/receiver/split_stream.h"
#include "tools/tarvo/commands.h"
#include "tools/tarvo/decode.h"
#include "tools/tarvo/input_source.h"
#include "tools/tarvo/output_file.h"

namespace tarvo::tool {

int RunDecode(const DecodeSettings& settings, std::ostream& out, std::ostream& err) {
  SentenceReporter reporter(out, settings.report);
  OutputWatch output(out, err, "tarvo decode");
  std::vector<std::string> paths = settings.files;
  if (paths.empty()) paths.push_back(InputSource::kStandardInput);
  // Like cat, an input that fails is reported and the others are still decoded; output that
  // cannot be written stops it all.
  int status = 0;
  for (const std::string& path : paths) {
    const InputSource input(path);
    if (input.Stream() == nullptr) {
      err << "tarvo decode: " << input.Error() << "\n";
      status = 1;
      continue;
    }
    // Reports each piece, then answers whether output still works, so a long input need not be
    // read to its end for nothing.
    const bool read = SplitStreamWhile(*input.Stream(), [&](const ReceivedPiece& piece) {
      reporter.Piece(piece);
      return output.Good();
    });
    reporter.EndNoiseLine();
    if (!read) {
      err << "tarvo decode: cannot read " << input.Name() << "\n";
      status = 1;
    }
    // Leaves before the closing report and the statistics, which have no use once output has
    // failed.
    if (!output.Good()) return 1;
  }
  reporter.EndOfInput();
  if (settings.report.stats) reporter.PrintStatistics(err);
  // Output may still fail at this last step, and that turns even a status of 0 into 1.
  return output.Finish() ? status : 1;
}

void AddDecodeCommand(CLI::App& app, int& exit_status) {
  // CLI11 fills these settings after this function has returned, so the callback holds a shared
  // pointer to keep them alive. The exit status is captured by reference and must outlive the
  // parse.
  auto settings = std::make_shared<DecodeSettings>();
  CLI::App* command =
      app.add_subcommand("decode", "Decode NMEA 0183 sentences from files or standard input");
  command->add_option("files", settings->files, "NMEA log files; - or none for standard input");
  command->add_flag("--json", settings->report.json,
                    "Print one JSON object per sentence with the decoder's members");
  command->add_flag("--write", settings->report.write,
                    "Also print each decoded sentence as its decoder writes it back");
  command->add_flag("--fixes", settings->report.fixes,
                    "Print one report per epoch instead of per sentence: GGA, RMC, GLL, GSA, "
                    "GST, VTG, ZDA and GSV of one time merged (a JSON object with --json)");
  command->add_flag("--stats", settings->report.stats,
                    "End with counts per sentence type and per status (on standard error, or "
                    "as a last JSON object with --json)");
  command->callback(
      [settings, &exit_status] { exit_status = RunDecode(*settings, std::cout, std::cerr); });
}

}  // namespace tarvo::tool
