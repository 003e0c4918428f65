#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <thread>

#include "tarvo/receiver/log_reader.h"
#include "tools/tarvo/commands.h"
#include "tools/tarvo/input_source.h"
#include "tools/tarvo/output_file.h"
#include "tools/tarvo/pseudo_terminal.h"
#include "tools/tarvo/replay.h"
#include "tools/tarvo/stop_signal.h"

namespace tarvo::tool {
namespace {

using Clock = std::chrono::steady_clock;

// Waits until `moment` in short sleeps, so that `stop` is seen; false when it was set.
bool WaitUntil(Clock::time_point moment, const std::atomic<bool>& stop) {
  constexpr auto kSlice = std::chrono::milliseconds(50);
  while (!stop.load()) {
    const auto now = Clock::now();
    if (now >= moment) return true;
    std::this_thread::sleep_for(std::min<Clock::duration>(moment - now, kSlice));
  }
  return false;
}

// How a pass over the log ended: every byte sent (kAll; kNothing for a log with no byte to
// send, which --loop must not spin on), stopped, or failed.
enum class Played { kAll, kNothing, kStopped, kFailed };

// Plays the log once; `err` hears why it could not.
Played PlayOnce(const ReplaySettings& settings, PseudoTerminal& terminal, std::ostream& err,
                const std::atomic<bool>& stop) {
  const InputSource input(settings.file);
  if (input.Stream() == nullptr) {
    err << "tarvo replay: " << input.Error() << "\n";
    return Played::kFailed;
  }
  LogReader reader(*input.Stream());
  tarvo::nmea::LogPace pace(settings.speed, settings.lines_per_second);
  Clock::time_point next = Clock::now();
  bool sent = false;
  while (const std::optional<std::string> line = reader.Next()) {
    next += pace.Before(*line);
    if (!WaitUntil(next, stop) || !terminal.SendAll(*line, stop))
      return stop.load() ? Played::kStopped : Played::kFailed;
    sent = true;
  }
  return sent ? Played::kAll : Played::kNothing;
}

}  // namespace

int RunReplay(const ReplaySettings& settings, std::ostream& out, std::ostream& err,
              const std::atomic<bool>& stop) {
  // A log that cannot be read fails before any terminal is made or printed.
  if (const InputSource input(settings.file); input.Stream() == nullptr) {
    err << "tarvo replay: " << input.Error() << "\n";
    return 1;
  }
  PseudoTerminal terminal;
  if (!terminal.Open()) {
    err << "tarvo replay: cannot create a pseudo-terminal: " << terminal.Error() << "\n";
    return 1;
  }
  // Nobody could open a terminal whose path was never shown.
  out << terminal.DevicePath() << std::endl;
  if (!OutputWatch(out, err, "tarvo replay").Good()) return 1;
  Played played = Played::kAll;
  do {
    played = PlayOnce(settings, terminal, err, stop);
  } while (settings.loop && played == Played::kAll);
  if ((played == Played::kAll || played == Played::kNothing) && !terminal.Drain(stop) &&
      !stop.load())
    played = Played::kFailed;
  if (played == Played::kFailed && !terminal.Error().empty())
    err << "tarvo replay: " << terminal.Error() << "\n";
  return played == Played::kFailed ? 1 : 0;
}

void AddReplayCommand(CLI::App& app, int& exit_status) {
  auto settings = std::make_shared<ReplaySettings>();
  CLI::App* command = app.add_subcommand(
      "replay",
      "Play a recorded log onto a pseudo-terminal at its recorded pace and print the "
      "terminal's path first");
  command->footer(
      "Every byte of the log arrives, in order, but the comment lines it starts with. The "
      "program ends once the reader has taken the last byte: open the port before the log "
      "runs out, as until then the program waits for it.");
  command->add_option("file", settings->file, "The log to play, e.g. one `tarvo record` wrote")
      ->required();
  command
      ->add_option("--speed", settings->speed,
                   "Play this many times faster than recorded (the sentences' GGA, RMC, GLL and "
                   "ZDA times set the pace)")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  command
      ->add_option("--rate", settings->lines_per_second,
                   "Lines per second where the log has no times")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  command->add_flag("--loop", settings->loop, "Play the log again and again until Ctrl-C");
  command->callback([settings, &exit_status] {
    exit_status = RunReplay(*settings, std::cout, std::cerr, StopOnInterrupt());
  });
}

}  // namespace tarvo::tool
