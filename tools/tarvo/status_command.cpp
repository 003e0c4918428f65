/*
 * Shows a receiver's state full-screen, either live from a port or as it stood at the end of a
 * recorded log. The command's callback checks the options and calls RunStatus, which picks ShowLog
 * or ShowPort. Both feed received pieces into one ReceiverStatus and let a StatusView draw it,
 * polling the stop flag and the keys between short waits. Quitting or a stop signal gives exit
 * status 0; an input that cannot be opened or read, or a device lost without reconnecting, gives
 * 1.
 */
#include <chrono>
#include <iostream>

#include "tarvo/nmea/dispatcher/receiver_status.h"
#include "tarvo/receiver/receiving_port.h"
#include "tarvo/receiver/split_stream.h"
#include "tools/tarvo/commands.h"
#include "tools/tarvo/input_source.h"
#include "tools/tarvo/status.h"
#include "tools/tarvo/status_view.h"
#include "tools/tarvo/stop_signal.h"

namespace tarvo::tool {
namespace {

using Clock = std::chrono::steady_clock;
using nmea::ReceiverStatus;

// How often the view is drawn again at most.
constexpr std::chrono::milliseconds kRedrawInterval{250};
constexpr int kKeyWaitMilliseconds = 50;

bool Quits(int key) {
  return key == 'q' || key == 'Q';
}

// Shows the state at the end of the log until `q` or `stop`.
int ShowLog(const StatusSettings& settings, std::ostream& err, const std::atomic<bool>& stop) {
  InputSource input(settings.log);
  if (!input.Stream()) {
    err << "tarvo status: " << input.Error() << "\n";
    return 1;
  }
  ReceiverStatus status;
  // The whole log is read before the view exists, so the error messages here go to the ordinary
  // terminal and not onto a curses screen.
  if (!SplitStream(*input.Stream(), [&](const ReceivedPiece& piece) { status.Take(piece); })) {
    err << "tarvo status: cannot read " << input.Name() << "\n";
    return 1;
  }
  status.Flush();
  const StatusNotes notes{input.Name(), "log read to its end"};
  StatusView view;
  view.Draw(status, notes);
  // The state no longer changes, so a resize is the one reason to draw again. The wait inside Key,
  // 200 ms, paces this loop.
  while (!stop.load()) {
    const int key = view.Key(kKeyWaitMilliseconds * 4);
    if (Quits(key)) break;
    if (StatusView::IsResize(key)) view.Draw(status, notes);
  }
  return 0;
}

std::string ConnectionText(const ReceivingPort& port, const ReceiverStatus& status,
                           Clock::time_point away_since) {
  // A present absence wins over a past one. away_since has a meaning only after ShowPort has taken
  // a kDeviceLost piece.
  if (port.WaitingForDevice())
    return "went away; waiting for it to come back (" + AbsenceText(Clock::now() - away_since) +
           ")";
  if (status.LastAbsence())
    return "open; it was away, back after " + AbsenceText(port.LastAbsence());
  return "open";
}

// Watches the receiver until `q`, `stop` or, without --reconnect, the loss of the device.
int ShowPort(const StatusSettings& settings, std::ostream& err, const std::atomic<bool>& stop) {
  const std::string& device = settings.port.device;
  ReceivingPort port;
  port.ReopenWhenBack(settings.port.reconnect);
  if (!port.Open(settings.port.Connection())) {
    err << "tarvo status: " << port.OpenFailure() << "\n";
    return 1;
  }
  ReceiverStatus status;
  // Set only when the device goes without --reconnect: it both ends the loop and selects the
  // failing exit status.
  bool lost = false;
  Clock::time_point away_since;
  {
    StatusView view;  // gone, and the terminal restored, before the message below
    Clock::time_point drawn{};
    // Starts true so that an empty view is drawn before the receiver has sent anything.
    bool changed = true;
    while (!stop.load() && !lost) {
      // Does not wait for a key, because port.Take below does the waiting; a wait here would hold
      // up pieces that have already arrived.
      const int key = view.Key(0);
      if (Quits(key)) break;
      // Waits a little when nothing has arrived, so that the loop never spins.
      if (const std::optional<ReceivedPiece> piece =
              port.Take(std::chrono::milliseconds(kKeyWaitMilliseconds))) {
        status.Take(*piece);
        changed = true;
        if (piece->kind == ReceivedPiece::kDeviceLost) {
          away_since = Clock::now();
          lost = !settings.port.reconnect;
        }
      }
      // Drawn a few times a second at most, and while the device is away so that its time
      // away counts up; at once when the terminal's size changed.
      const bool due = Clock::now() - drawn >= kRedrawInterval;
      if (StatusView::IsResize(key) || (due && (changed || port.WaitingForDevice()))) {
        view.Draw(status, {device, ConnectionText(port, status, away_since)});
        drawn = Clock::now();
        changed = false;
      }
    }
  }
  if (!lost) return 0;
  err << "tarvo status: " << device << " went away\n";
  return 1;
}

}  // namespace

int RunStatus(const StatusSettings& settings, std::ostream& err, const std::atomic<bool>& stop) {
  return settings.log.empty() ? ShowPort(settings, err, stop) : ShowLog(settings, err, stop);
}

void AddStatusCommand(CLI::App& app, int& exit_status) {
  // The callback runs after this function has returned, so its copy of the shared pointer keeps
  // the settings alive. exit_status is held by reference and must outlive the parsing.
  auto settings = std::make_shared<StatusSettings>();
  CLI::App* command = app.add_subcommand(
      "status", "Show the receiver's fix and sky full-screen, live or at the end of a log");
  AddPortOptions(*command, settings->port, false);
  AddReconnectOption(*command, settings->port);
  CLI::Option* log = command->add_option("--log", settings->log,
                                         "Show the state at the end of this recorded log instead "
                                         "of a live port");
  command->get_option("--port")->excludes(log);
  command->footer(
      "Keys: q quits. Ctrl-C and SIGTERM end it too, leaving the terminal as it was. Keys are "
      "read only while standard input is a terminal: when it is not (a pipe, a file, /dev/null, "
      "the log itself with --log -), or once it ends, only Ctrl-C and SIGTERM end the view. The "
      "view needs a terminal of at least 80x24.");
  command->callback([settings, &exit_status] {
    // Neither option can be marked as required, since either one will do; excludes has already
    // ruled out giving both.
    if (settings->port.device.empty() && settings->log.empty())
      throw CLI::RequiredError("--port or --log");
    exit_status = RunStatus(*settings, std::cerr, StopOnInterrupt());
  });
}

}  // namespace tarvo::tool
