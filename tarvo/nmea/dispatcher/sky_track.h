#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tarvo/nmea/dispatcher/nmea0183.h"
#include "tarvo/nmea/dispatcher/sky_view.h"

namespace tarvo::nmea {

/// One satellite of the latest sky: its position and signal as the latest GSV cycles give them,
/// and whether the latest GSA lists it as used in the fix.
struct SkyPlotSatellite {
  /// "GPS", "GLONASS", ... of its GSV talker; a GN satellite's by its number
  /// (SystemOfSatellite).
  std::string System;
  int Number = 0;                ///< satellite ID as the GSV gave it
  std::optional<int> Elevation;  ///< degrees
  std::optional<int> Azimuth;    ///< degrees true
  /// dB-Hz, the best of its signals; absent when no signal is tracked.
  std::optional<int> SignalToNoise;
  bool Used = false;  ///< listed by the latest GSA of its system
};

/// A satellite the latest run of GSA lists as used in the fix.
struct UsedSatellite {
  std::string System;  ///< as SkyPlotSatellite's; "GNSS" where a GN number tells no system
  int Number = 0;      ///< satellite ID as the GSA gave it
  /// The same system and number.
  friend bool operator==(const UsedSatellite&, const UsedSatellite&) = default;
};

/// A point of a satellite's path across the sky.
struct SkyPosition {
  int Elevation = 0;  ///< degrees
  int Azimuth = 0;    ///< degrees true
  /// The same elevation and azimuth.
  friend bool operator==(const SkyPosition&, const SkyPosition&) = default;
};

/// Where one satellite has been seen, oldest first; the last point is its latest position.
struct SatellitePath {
  std::string System;               ///< as SkyPlotSatellite's
  int Number = 0;                   ///< satellite ID as the GSV gave it
  std::vector<SkyPosition> Points;  ///< oldest first, a point only where it moved
};

/// Follows the sky a stream reports: the satellites in view with the ones the fix uses (from
/// GSV and GSA), and each satellite's path over the stream. Feed it every sentence the
/// dispatcher took in:
///
///   SkyTrack sky;
///   while (read(line)) {
///     nmea << line;
///     if (nmea.Parse()) sky.Take(nmea);
///   }
///   for (const SkyPlotSatellite& satellite : sky.Satellites()) draw(satellite);
///
/// GSA sentences that follow one another form one report of the satellites used (a receiver
/// of several systems sends one per system); the next run of GSA replaces it whole. A GSA
/// names its system by its system id (NMEA 4.10) or else by its talker; a GN GSA without a
/// system id places each satellite by its number, as NMEA 2.3 to 4.0 number them
/// (SystemOfSatellite), and one whose number tells no system matches that number in any.
class SkyTrack {
 public:
  /// Bounds on memory whatever the input: further satellites get no path, and a path that
  /// reaches kMaxPointsPerPath keeps every other point, so it spans the whole stream still.
  static constexpr std::size_t kMaxPaths = 256;           ///< satellites with a path
  static constexpr std::size_t kMaxPointsPerPath = 1024;  ///< points of one path
  static constexpr std::size_t kMaxUsed = 96;             ///< satellites of one run of GSA

  /// Takes the sentence the dispatcher's last Parse took in; sentences other than GSV and GSA
  /// only end a run of GSA.
  void Take(const CNMEA0183& nmea);

  /// The satellites of the latest sky, by system and then number; a satellite that several
  /// signals report appears once.
  std::vector<SkyPlotSatellite> Satellites() const;
  /// The paths of every satellite seen with a position, by system and then number.
  const std::vector<SatellitePath>& Paths() const { return paths_; }
  /// The satellites the latest run of GSA lists, in view or not, in the order listed.
  const std::vector<UsedSatellite>& Used() const { return used_; }

 private:
  void TakeUsed(const RESPONSE& gsa);
  void TakeView(const SatelliteView& view);
  bool IsUsed(const std::string& system, int number) const;

  std::vector<SatelliteView> views_;
  std::vector<UsedSatellite> used_;
  bool in_gsa_run_ = false;
  std::vector<SatellitePath> paths_;
};

/// The satellite system of a satellite its sentence's talker put under `system` (as
/// SatelliteView::System has it): a combined talker's ("GNSS", or none) by its number, as NMEA
/// numbers them: 1 to 32 GPS, 33 to 64 SBAS, 65 to 96 GLONASS; "GNSS" for other numbers.
std::string SystemOfSatellite(const std::string& system, int number);

}  // namespace tarvo::nmea
