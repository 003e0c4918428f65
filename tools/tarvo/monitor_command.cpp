/*
 * Runs the live monitor of a receiver's port. The commands to send are parsed first and queued
 * once the port is open; from then on each piece goes through one callback, which reports replies
 * and device events itself and leaves the rest to the sentence reporter. That callback ends the
 * run by making `status` nonzero, while an unanswered command is only noted and decides the exit
 * status at the end. The closing steps run in a fixed order: end of input, final output check,
 * dropped count, statistics.
 */
#include <iostream>
#include <sstream>

#include "tarvo/receiver/receiving_port.h"
#include "tools/tarvo/commands.h"
#include "tools/tarvo/live_port.h"
#include "tools/tarvo/monitor.h"
#include "tools/tarvo/option_checks.h"
#include "tools/tarvo/output_file.h"
#include "tools/tarvo/port_options.h"
#include "tools/tarvo/sentence_report.h"
#include "tools/tarvo/stop_signal.h"

namespace tarvo::tool {
namespace {

struct Command {
  unsigned char code;
  std::string arguments;
};

// "CODE [ARGS]": a command code 0 to 255 and its argument text.
std::optional<Command> ParseCommand(const std::string& send) {
  std::istringstream words(send);
  int code = -1;
  words >> code;
  // Text that is no number, such as "abc", fails before the end of the input and is refused here.
  // An empty text reaches the end with `code` still -1, which the range check below refuses.
  if (!words && !words.eof()) return std::nullopt;
  if (code < 0 || code > 255) return std::nullopt;
  std::string arguments;
  // "30 C1 C2" gives code 30 and the arguments "C1 C2". For "41" nothing is left to read, so the
  // arguments stay empty.
  std::getline(words >> std::ws, arguments);
  return Command{static_cast<unsigned char>(code), arguments};
}

// How a reply stands to the commands sent: "reply" to the command waiting for it, "late reply"
// to one already reported without a reply, "unsolicited reply" to none.
const char* ReplyStatus(const ReceivedPiece& piece) {
  if (piece.kind == ReceivedPiece::kLateReply) return "late reply";
  return piece.unsolicited ? "unsolicited reply" : "reply";
}

// Reports a reply frame or a command left without one; false for a command the receiver left
// unanswered within the reply time.
bool ReportReply(std::ostream& out, std::ostream& err, const ReceivedPiece& piece,
                 const ReportOptions& options) {
  // Handled first because a command without a reply has no frame to take a code and length from.
  if (piece.kind == ReceivedPiece::kNoReply) {
    err << "tarvo monitor: no reply to command " << piece.command << " within 1.5 s\n";
    return false;
  }
  const int code = piece.ReplyCode();
  // Four bytes stand before the data: the "@", the code and two for the length. A frame of 10
  // bytes is thus reported as 6. The piece must hold at least those four, or the unsigned result
  // wraps.
  const std::size_t length = piece.bytes.size() - 4;
  if (options.json) {
    out << R"({"class":"reply","status":")" << ReplyStatus(piece) << R"(","code":)" << code
        << R"(,"length":)" << length << "}\n";
  } else if (piece.kind == ReceivedPiece::kLateReply) {
    out << "late reply to command " << code << ", after its reply time: " << length
        << " bytes, sum good\n";
  } else if (piece.unsolicited) {
    out << "unsolicited reply, code " << code << ": " << length << " bytes, sum good\n";
  } else {
    out << "reply to command " << code << ": " << length << " bytes, sum good\n";
  }
  return true;
}

}  // namespace

int RunMonitor(const MonitorSettings& settings, std::ostream& out, std::ostream& err,
               const std::atomic<bool>& stop) {
  // All commands are checked before the port is opened, so one mistyped --send ends the run with 2
  // and nothing sent.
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
  port.ReopenWhenBack(settings.port.reconnect);
  if (!port.Open(settings.port.Connection())) {
    err << "tarvo monitor: " << port.OpenFailure() << "\n";
    return 1;
  }
  for (const Command& command : commands) port.QueueCommand(command.code, command.arguments);

  SentenceReporter reporter(out, settings.report);
  OutputWatch output(out, err, "tarvo monitor");
  int status = 0;
  // A command left unanswered fails the run once it ends; the stream is still watched.
  bool all_answered = true;
  const auto report = [&](const ReceivedPiece& piece) {
    switch (piece.kind) {
      case ReceivedPiece::kReply:
      case ReceivedPiece::kLateReply:
      case ReceivedPiece::kNoReply:
        reporter.EndNoiseLine();
        if (!ReportReply(out, err, piece, settings.report)) all_answered = false;
        break;
      case ReceivedPiece::kDeviceLost:
        reporter.EndNoiseLine();
        err << "tarvo monitor: " << settings.port.device << " went away\n";
        // With reconnection on, the loss is only reported and the run waits for the device;
        // otherwise the status ends it.
        if (!settings.port.reconnect) status = 1;
        break;
      case ReceivedPiece::kDeviceBack:
        err << "tarvo monitor: " << settings.port.device << " is back after "
            << AbsenceText(port.LastAbsence()) << "\n";
        break;
      default:
        reporter.Piece(piece);
        break;
    }
    // Flushing after each piece lets a reader at the other end of a pipe follow live, and brings a
    // write failure out in time for the check that follows.
    out.flush();
    if (!output.Good()) status = 1;
  };
  // The port drops the oldest pieces when they arrive faster than they are reported: said once,
  // when it begins, and counted in the statistics.
  bool dropping_said = false;
  const auto say_dropping = [&] {
    if (dropping_said || port.Dropped() == 0) return;
    dropping_said = true;
    reporter.EndNoiseLine();
    out.flush();
    err << "tarvo monitor: falling behind the receiver: dropping what it sends faster than it "
           "can be decoded (--stats counts it)\n";
  };
  // Pieces drained after the port closes pass through here too; by then the false answer has no
  // effect, so they are still reported when the status is already 1.
  TakeUntilStopped(port, settings.duration_seconds, stop, [&](const ReceivedPiece& piece) {
    say_dropping();
    report(piece);
    return status == 0;
  });
  // Asked once more because pieces may have been dropped after the last one was handed over.
  say_dropping();
  // Ends the reporter before the output is finished, so that whatever it still writes falls under
  // the final check.
  reporter.EndOfInput();
  if (!output.Finish()) status = 1;
  // The count has to be noted before the statistics are printed to appear in them.
  reporter.NoteDropped(port.Dropped());
  if (settings.report.stats) reporter.PrintStatistics(err);
  // A nonzero status stands as it is; a status of 0 with a command unanswered becomes 1.
  return status != 0 || all_answered ? status : 1;
}

void AddMonitorCommand(CLI::App& app, int& exit_status) {
  // The options write into these settings while the command line is parsed and the callback reads
  // them later, both after this function has returned; the callback's shared pointer keeps them
  // alive. `exit_status` is held by reference and must outlive the parse.
  auto settings = std::make_shared<MonitorSettings>();
  CLI::App* command =
      app.add_subcommand("monitor", "Open the receiver's port and decode what it sends, live");
  AddPortOptions(*command, settings->port);
  AddReconnectOption(*command, settings->port);
  command->add_option("--send", settings->sends,
                      "Send a receiver command: \"CODE [ARGS]\", e.g. \"41\" or \"30 C1 C2\"");
  command
      ->add_option("--duration", settings->duration_seconds,
                   "Stop after this many seconds (0: until Ctrl-C)")
      ->check(NotNegative());
  command->add_flag("--json", settings->report.json, "Print one JSON object per sentence");
  command->add_flag("--fixes", settings->report.fixes,
                    "Print one report per epoch instead of per sentence (a JSON object with "
                    "--json)");
  command->add_flag("--stats", settings->report.stats,
                    "End with counts per type and status, and of the pieces dropped (on "
                    "standard error, or as a last JSON object with --json)");
  command->footer(
      "When the receiver sends faster than its sentences can be decoded and printed, the oldest "
      "of what waits is dropped, never the device's input held back: one line on standard error "
      "says so when it begins, and --stats gives the count of pieces dropped. The exit status "
      "stays 0 for it.");
  command->callback([settings, &exit_status] {
    exit_status = RunMonitor(*settings, std::cout, std::cerr, StopOnInterrupt());
  });
}

}  // namespace tarvo::tool
