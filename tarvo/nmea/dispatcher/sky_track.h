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
  std::string System;            ///< "GPS", "GLONASS", ... of its GSV talker; "GNSS" for GN
  int Number = 0;                ///< satellite ID as the GSV gave it
  std::optional<int> Elevation;  ///< degrees
  std::optional<int> Azimuth;    ///< degrees true
  /// dB-Hz, the best of its signals; absent when no signal is tracked.
  std::optional<int> SignalToNoise;
  bool Used = false;  ///< listed by the latest GSA of its system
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
/// system id stands for every system, matched by satellite number alone, which the numbering
/// of NMEA 2.3 to 4.0 keeps apart (GPS 1-32, SBAS 33-64, GLONASS 65-96).
class SkyTrack {
 public:
  /// Bounds on memory whatever the input: further satellites get no path, and a path that
  /// reaches kMaxPointsPerPath keeps every other point, so it spans the whole stream still.
  static constexpr std::size_t kMaxPaths = 256;           ///< satellites with a path
  static constexpr std::size_t kMaxPointsPerPath = 1024;  ///< points of one path
  static constexpr std::size_t kMaxUsedLists = 16;        ///< GSA sentences of one run

  /// Takes the sentence the dispatcher's last Parse took in; sentences other than GSV and GSA
  /// only end a run of GSA.
  void Take(const CNMEA0183& nmea);

  /// The satellites of the latest sky, by system and then number; a satellite that several
  /// signals report appears once.
  std::vector<SkyPlotSatellite> Satellites() const;
  /// The paths of every satellite seen with a position, by system and then number.
  const std::vector<SatellitePath>& Paths() const { return paths_; }

 private:
  struct UsedList {
    std::string system;  // empty: any system (GN without a system id)
    std::vector<int> numbers;
  };

  void TakeUsed(const RESPONSE& gsa);
  void TakeView(const SatelliteView& view);
  bool IsUsed(const std::string& system, int number) const;

  std::vector<SatelliteView> views_;
  std::vector<UsedList> used_;
  bool in_gsa_run_ = false;
  std::vector<SatellitePath> paths_;
};

}  // namespace tarvo::nmea
