/*
 * Copies the bytes of a port to a file until it is stopped, the duration has passed or the device
 * is lost. The port is opened first, then the file, which gets a header line and after it each
 * batch of bytes as it is taken. The bytes taken in the loop and after closing go into one count,
 * reported at the end.
 */
#include <cerrno>
#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>

#include "tarvo/receiver/raw_port.h"
#include "tarvo/receiver/recording_header.h"
#include "tools/tarvo/commands.h"
#include "tools/tarvo/option_checks.h"
#include "tools/tarvo/output_file.h"
#include "tools/tarvo/record.h"
#include "tools/tarvo/stop_signal.h"

namespace tarvo::tool {

int RunRecord(const RecordSettings& settings, std::ostream& err, const std::atomic<bool>& stop) {
  const _DcdTx connection = settings.port.Connection();
  RawPort port;
  // Opened before the file, because opening the file empties it: a port that fails to open leaves
  // an earlier recording as it was.
  if (!port.Open(connection)) {
    err << "tarvo record: " << port.OpenFailure() << "\n";
    return 1;
  }
  errno = 0;
  std::ofstream file(settings.output, std::ios::binary | std::ios::trunc);
  OutputWatch written(file, err, "tarvo record", settings.output);
  if (!written.Good()) return 1;
  file << RecordingHeader(connection, std::chrono::system_clock::now());
  // The steady clock measures the duration, so setting the system time during a recording neither
  // shortens nor extends it.
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  std::size_t bytes = 0;
  int status = 0;
  while (!stop.load() &&
         (settings.duration_seconds <= 0 || elapsed() < settings.duration_seconds)) {
    // A short wait, so that `stop` and the duration are looked at again while the port is silent.
    const std::string received = port.Take(std::chrono::milliseconds(100));
    bytes += received.size();
    // Flushed as it comes, so that a recording cut short by a crash or a power cut keeps what
    // arrived before.
    file << received << std::flush;
    if (!written.Good()) return 1;
    if (port.Lost()) {
      err << "tarvo record: " << settings.port.device << " went away\n";
      status = 1;
      break;
    }
  }
  // Closing comes before the last Take, so that bytes received since the loop's last one still
  // reach the file. A lost device passes through here too.
  port.Close();
  const std::string last = port.Take(std::chrono::milliseconds(0));
  bytes += last.size();
  file << last << std::flush;
  if (!written.Good()) return 1;
  err << "tarvo record: wrote " << bytes << " bytes to " << settings.output;
  if (port.Dropped() > 0) err << ", " << port.Dropped() << " bytes lost while the disk lagged";
  err << "\n";
  return status;
}

void AddRecordCommand(CLI::App& app, int& exit_status) {
  // Shared with the callback, which runs during parsing, after this function has returned.
  auto settings = std::make_shared<RecordSettings>();
  CLI::App* command = app.add_subcommand(
      "record", "Write every byte a port sends to a file, after a header line saying from where");
  command->footer(
      "The file starts with a comment line such as \"# tarvo record: /dev/ttyUSB0 115200 8N1, "
      "started 2026-12-16T14:02:03Z\", which decode and replay skip. Ctrl-C ends the "
      "recording with everything received written.");
  AddPortOptions(*command, settings->port);
  command->add_option("--output,-o", settings->output, "The file to write")->required();
  command
      ->add_option("--duration", settings->duration_seconds,
                   "Stop after this many seconds (0: until Ctrl-C)")
      ->check(NotNegative());
  command->callback([settings, &exit_status] {
    exit_status = RunRecord(*settings, std::cerr, StopOnInterrupt());
  });
}

}  // namespace tarvo::tool
