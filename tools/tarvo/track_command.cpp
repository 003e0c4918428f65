/*
 * Turns an NMEA log into a track. RunTrack opens the input and passes WriteTrack to WriteOutput,
 * which supplies the stream to write to. WriteTrack parses the sentences, lets FixEpoch merge them
 * into fixes and hands these to a TrackWriter. Messages go to err, apart from the track, which may
 * be on standard output. Reading and writing can fail separately, and exit status 0 needs both to
 * succeed.
 */
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>

#include "tarvo/nmea/dispatcher/fix_epoch.h"
#include "tools/tarvo/commands.h"
#include "tools/tarvo/input_source.h"
#include "tools/tarvo/output_file.h"
#include "tools/tarvo/parsed_stream.h"
#include "tools/tarvo/track.h"

namespace tarvo::tool {
namespace {

// Writes the track of the input to `out`, stopping when `out` fails (WriteOutput says so);
// false when the input could not be read.
bool WriteTrack(const TrackSettings& settings, const InputSource& input, std::ostream& out,
                std::ostream& err) {
  // Only the file's own name is passed on as the track's name: "logs/day.nmea" becomes "day.nmea".
  const std::string name = settings.file == InputSource::kStandardInput
                               ? "standard input"
                               : std::filesystem::path(settings.file).filename().string();
  TrackWriter writer(out, settings.format, name);
  CNMEA0183 nmea;
  tarvo::nmea::FixEpoch epoch;
  long left_out = 0;
  // An empty optional means that no fix is complete yet and is not counted; only a fix that the
  // writer refuses is.
  const auto add = [&](const std::optional<tarvo::nmea::Fix>& fix) {
    if (fix && !writer.Add(*fix)) ++left_out;
  };
  const bool read = ParseStream(*input.Stream(), nmea, [&] {
    add(epoch.Take(nmea));
    return static_cast<bool>(out);
  });
  // After a failed write there is no point in ending the document or counting fixes.
  if (!out) return read;
  // Hands over the epoch still being gathered when the input ends. It must come before Finish,
  // which closes the document.
  add(epoch.Flush());
  writer.Finish();
  if (left_out > 0)
    err << "tarvo track: left out " << left_out << (left_out == 1 ? " fix" : " fixes")
        << " without a position\n";
  // Reported after Finish, so the fixes read before a failure still form a complete document,
  // although the exit status is 1.
  if (!read) err << "tarvo track: cannot read " << input.Name() << "\n";
  return read;
}

}  // namespace

int RunTrack(const TrackSettings& settings, std::ostream& out, std::ostream& err) {
  const InputSource input(settings.file);
  if (input.Stream() == nullptr) {
    err << "tarvo track: " << input.Error() << "\n";
    return 1;
  }
  // Starts false, so the command fails as well if WriteOutput does not get as far as calling the
  // function.
  bool read = false;
  const bool written =
      WriteOutput(settings.output, out, err, "tarvo track",
                  [&](std::ostream& track) { read = WriteTrack(settings, input, track, err); });
  return read && written ? 0 : 1;
}

void AddTrackCommand(CLI::App& app, int& exit_status) {
  // Shared with the callback, which runs during parsing, after this function has returned.
  auto settings = std::make_shared<TrackSettings>();
  CLI::App* command = app.add_subcommand(
      "track", "Write the fixes of a log as a track: GPX, GeoJSON or CSV for GIS tools");
  command->add_option("file", settings->file, "NMEA log file; - for standard input")->required();
  const std::map<std::string, TrackFormat> formats = {
      {"gpx", TrackFormat::kGpx}, {"geojson", TrackFormat::kGeoJson}, {"csv", TrackFormat::kCsv}};
  // The transformer turns the word into the enum value, in upper or lower case, and rejects words
  // that are not in the map.
  command
      ->add_option("--format", settings->format,
                   "gpx (GPX 1.1), geojson (RFC 7946: [longitude, latitude, height]) or csv")
      ->required()
      ->transform(CLI::CheckedTransformer(formats, CLI::ignore_case));
  command->add_option("--output,-o", settings->output,
                      "The file to write; standard output when left out or -");
  command->footer(
      "Each epoch's sentences (GGA, RMC, GSA, ...) make one fix. Fixes without a position, or "
      "of a receiver that says it has none, are left out and counted on standard error. Times "
      "are UTC; a log that never gives a date (RMC or ZDA) has times of day alone, which GPX "
      "leaves out. Heights: GPX and CSV give the altitude above mean sea level; GeoJSON the "
      "height above the WGS 84 ellipsoid.");
  command->callback(
      [settings, &exit_status] { exit_status = RunTrack(*settings, std::cout, std::cerr); });
}

}  // namespace tarvo::tool
