#include <csignal>
#include <iostream>
#include <sstream>

#include "tarvo/receiver/receiving_port.h"
#include "tools/tarvo/commands.h"
#include "tools/tarvo/monitor.h"
#include "tools/tarvo/port_options.h"
#include "tools/tarvo/sentence_report.h"

namespace tarvo::tool {
namespace {

std::atomic<bool> g_interrupted{false};

void StopOnSignal(int) {
  g_interrupted.store(true);
}

struct Command {
  unsigned char code;
  std::string arguments;
};

// "CODE [ARGS]": a command code 0 to 255 and its argument text.
std::optional<Command> ParseCommand(const std::string& send) {
  std::istringstream words(send);
  int code = -1;
  words >> code;
  if (!words && !words.eof()) return std::nullopt;
  if (code < 0 || code > 255) return std::nullopt;
  std::string arguments;
  std::getline(words >> std::ws, arguments);
  return Command{static_cast<unsigned char>(code), arguments};
}

void ReportSettled(std::ostream& out, std::ostream& err, const ReceivedPiece& piece,
                   const ReportOptions& options) {
  if (piece.kind == ReceivedPiece::kNoReply) {
    err << "no reply from the receiver within 1.5 s\n";
    return;
  }
  const int code = static_cast<unsigned char>(piece.bytes[1]);
  if (options.json) {
    out << R"({"status":"reply","code":)" << code << R"(,"length":)" << piece.bytes.size() - 4
        << "}\n";
  } else {
    out << "reply to command " << code << ": " << piece.bytes.size() - 4 << " bytes, sum good\n";
  }
}

}  // namespace

int RunMonitor(const MonitorSettings& settings, std::ostream& out, std::ostream& err,
               const std::atomic<bool>& stop) {
  std::vector<Command> commands;
  for (const std::string& send : settings.sends) {
    const std::optional<Command> command = ParseCommand(send);
    if (!command) {
      err << "tarvo monitor: --send wants a command code 0 to 255 and its arguments, not \"" << send
          << "\"\n";
      return 2;
    }
    commands.push_back(*command);
  }
  ReceivingPort port;
  if (!port.Open(settings.port.Connection())) {
    err << "tarvo monitor: " << port.OpenFailure() << "\n";
    return 1;
  }
  for (const Command& command : commands) port.QueueCommand(command.code, command.arguments);

  SentenceReporter reporter(out, settings.report);
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  int status = 0;
  const auto report = [&](const ReceivedPiece& piece) {
    switch (piece.kind) {
      case ReceivedPiece::kReply:
      case ReceivedPiece::kNoReply:
        reporter.EndNoiseLine();
        ReportSettled(out, err, piece, settings.report);
        break;
      case ReceivedPiece::kDeviceLost:
        err << "tarvo monitor: " << settings.port.device << " went away\n";
        status = 1;
        break;
      default:
        reporter.Piece(piece);
        break;
    }
    out.flush();
  };
  while (status == 0 && !stop.load() &&
         (settings.duration_seconds <= 0 || elapsed() < settings.duration_seconds)) {
    if (const std::optional<ReceivedPiece> piece = port.Take(std::chrono::milliseconds(50)))
      report(*piece);
  }
  // What arrived before the end, and what the port held back until it closed.
  port.Close();
  while (const std::optional<ReceivedPiece> piece = port.Take(std::chrono::milliseconds(0)))
    report(*piece);
  reporter.EndNoiseLine();
  out.flush();
  if (settings.report.stats) reporter.PrintStatistics();
  return status;
}

void AddMonitorCommand(CLI::App& app, int& exit_status) {
  auto settings = std::make_shared<MonitorSettings>();
  CLI::App* command =
      app.add_subcommand("monitor", "Open the receiver's port and decode what it sends, live");
  AddPortOptions(*command, settings->port);
  command->add_option("--send", settings->sends,
                      "Send a receiver command: \"CODE [ARGS]\", e.g. \"41\" or \"30 C1 C2\"");
  command->add_option("--duration", settings->duration_seconds,
                      "Stop after this many seconds (0: until Ctrl-C)");
  command->add_flag("--json", settings->report.json, "Print one JSON object per sentence");
  command->add_flag("--stats", settings->report.stats, "End with counts per type and status");
  command->callback([settings, &exit_status] {
    std::signal(SIGINT, StopOnSignal);
    std::signal(SIGTERM, StopOnSignal);
    exit_status = RunMonitor(*settings, std::cout, std::cerr, g_interrupted);
  });
}

}  // namespace tarvo::tool
