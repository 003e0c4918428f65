/*
 * Turns a log or a live port into one sky plot. Both readers decode sentences into a dispatcher
 * and hand it to the same SkyTrack, which gathers satellites and paths; RunSky then copies the
 * result into the plot's content and writes it as an SVG. Reading and writing succeed or fail
 * separately, and the exit status combines them.
 */
#include <filesystem>
#include <iostream>
#include <memory>

#include "tarvo/nmea/dispatcher/sky_track.h"
#include "tarvo/receiver/receiving_port.h"
#include "tools/tarvo/commands.h"
#include "tools/tarvo/input_source.h"
#include "tools/tarvo/live_port.h"
#include "tools/tarvo/option_checks.h"
#include "tools/tarvo/output_file.h"
#include "tools/tarvo/parsed_stream.h"
#include "tools/tarvo/sky.h"
#include "tools/tarvo/sky_plot_svg.h"
#include "tools/tarvo/stop_signal.h"

namespace tarvo::tool {
namespace {

// Reads the port into `sky`; false when it could not be opened or went away.
bool WatchPort(const SkySettings& settings, tarvo::nmea::SkyTrack& sky, std::ostream& err,
               const std::atomic<bool>& stop) {
  // Opening is the first step, so a port that fails to open leaves the sky untouched.
  ReceivingPort port;
  if (!port.Open(settings.port.Connection())) {
    err << "tarvo sky: " << port.OpenFailure() << "\n";
    return false;
  }
  CNMEA0183 nmea;
  // Set from inside the callback, this separates a vanished device, which makes the result false,
  // from a normal stop or an elapsed duration.
  bool lost = false;
  TakeUntilStopped(port, settings.duration_seconds, stop, [&](const ReceivedPiece& piece) {
    if (piece.kind == ReceivedPiece::kDeviceLost) lost = true;
    // One dispatcher serves the whole session: the sky is updated from it right after a piece
    // parses, before the next piece can change its contents.
    if (ParsePiece(piece, nmea)) sky.Take(nmea);
    return !lost;
  });
  if (lost) err << "tarvo sky: " << settings.port.device << " went away\n";
  return !lost;
}

// Reads the log into `sky`; false when it could not be read.
bool ReadLog(const std::string& path, tarvo::nmea::SkyTrack& sky, std::ostream& err) {
  const InputSource input(path);
  if (input.Stream() == nullptr) {
    err << "tarvo sky: " << input.Error() << "\n";
    return false;
  }
  CNMEA0183 nmea;
  // The dispatcher is captured by reference, so each call takes in what it holds at that moment.
  const auto take = [&] {
    sky.Take(nmea);
    return true;
  };
  if (!ParseStream(*input.Stream(), nmea, take)) {
    err << "tarvo sky: cannot read " << input.Name() << "\n";
    return false;
  }
  return true;
}

// The plot's title: the log's file name, so the picture does not depend on where it lies.
std::string TitleOf(const SkySettings& settings) {
  // The port comes first because the file is empty when a port is given. For a log,
  // "logs/monday.nmea" becomes "monday.nmea".
  if (!settings.port.device.empty()) return settings.port.device;
  if (settings.file == InputSource::kStandardInput) return "standard input";
  return std::filesystem::path(settings.file).filename().string();
}

}  // namespace

int RunSky(const SkySettings& settings, std::ostream& out, std::ostream& err,
           const std::atomic<bool>& stop) {
  // The two tests are equal both when neither source is given and when both are, so one comparison
  // rejects either mistake with the usage status 2.
  if (settings.file.empty() == settings.port.device.empty()) {
    err << "tarvo sky: give a log FILE (- for standard input) or --port, not both\n";
    return 2;
  }
  tarvo::nmea::SkyTrack sky;
  // A failed read does not return here: a port that went away still gets its last sky drawn, and
  // the failure shows in the exit status.
  const bool read = settings.port.device.empty() ? ReadLog(settings.file, sky, err)
                                                 : WatchPort(settings, sky, err, stop);
  // Paths start empty and are filled only with --track; the writer leaves out the track group when
  // there are none.
  SkyPlotContent content{TitleOf(settings), sky.Satellites(), {}};
  if (settings.track) content.paths = sky.Paths();
  // This is a notice only. An empty plot is still written, and the exit status does not change for
  // it.
  if (content.satellites.empty()) err << "tarvo sky: no satellites in view (no GSV) to draw\n";

  const bool written = WriteOutput(settings.output, out, err, "tarvo sky",
                                   [&](std::ostream& svg) { WriteSkyPlotSvg(svg, content); });
  return read && written ? 0 : 1;
}

void AddSkyCommand(CLI::App& app, int& exit_status) {
  auto settings = std::make_shared<SkySettings>();
  CLI::App* command = app.add_subcommand(
      "sky", "Draw the satellites in view as an SVG sky plot, from a log or the receiver's port");
  // The file is not marked as required because --port can take its place; RunSky checks that
  // exactly one is present.
  command->add_option("file", settings->file, "NMEA log file; - for standard input");
  AddPortOptions(*command, settings->port, false);
  command
      ->add_option("--output,-o", settings->output, "The SVG file to write; - for standard output")
      ->required();
  command->add_flag("--track", settings->track,
                    "Also draw each satellite's path over the log as a line ending at its mark");
  command
      ->add_option("--duration", settings->duration_seconds,
                   "With --port: stop after this many seconds (0: until Ctrl-C) and draw")
      ->check(NotNegative());
  command->footer(
      "North is up and east right; rings mark elevation 0, 30 and 60 degrees. Each satellite "
      "is a mark of its system's shape, coloured by its signal-to-noise ratio (grey when not "
      "tracked), filled when the fix uses it (listed in GSA) and hollow otherwise. The last "
      "sky of the log, or of the port when it stops, is drawn.");
  // The stop flag is requested inside the callback, so it is not set up merely by registering the
  // command.
  command->callback([settings, &exit_status] {
    exit_status = RunSky(*settings, std::cout, std::cerr, StopOnInterrupt());
  });
}

}  // namespace tarvo::tool
