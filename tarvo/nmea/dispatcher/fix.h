#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/response.h"
#include "tarvo/nmea/core/utc_time.h"

namespace tarvo::nmea {

/// What the sentences of one epoch (GGA, RMC, GLL, GSA, GST, VTG, ZDA, GSV) say of the fix. A
/// member is empty when no sentence of the epoch gave it.
struct Fix {
  std::vector<std::string> Talkers;    ///< "GP", "GN", ..., in the order first seen
  std::vector<std::string> Sentences;  ///< the mnemonics merged, in the order first seen
  std::optional<std::chrono::microseconds> TimeOfDay;  ///< UTC, from midnight
  OptionalUtcTime Utc;  ///< the time of day on its date, once the stream has given a date
  std::optional<double> Latitude;               ///< signed decimal degrees, north positive
  std::optional<double> Longitude;              ///< signed decimal degrees, east positive
  std::optional<double> AltitudeMeters;         ///< above mean sea level (GGA)
  std::optional<double> GeoidSeparationMeters;  ///< geoid above the WGS 84 ellipsoid (GGA)
  std::optional<int> Quality;                   ///< GGA: 0 no fix to 8 simulation
  std::optional<bool> Valid;                    ///< RMC or GLL status A (true) or V (false)
  std::optional<std::string> ModeIndicator;     ///< RMC, GLL or VTG (NMEA 2.3): "A", "D", ...
  std::optional<int> FixMode;                   ///< GSA: 1 no fix, 2 2-D, 3 3-D
  std::optional<int> SatellitesUsed;            ///< GGA's count, else the GSA lists' sum
  std::optional<int> SatellitesInView;          ///< GSV, summed over the systems
  std::optional<double> PositionDilution;       ///< position (3-D) dilution of precision (GSA)
  std::optional<double> HorizontalDilution;     ///< horizontal dilution of precision (GGA or GSA)
  std::optional<double> VerticalDilution;       ///< vertical dilution of precision (GSA)
  std::optional<double> RangeRms;               ///< GST: one standard deviation, in meters
  /// GST: standard deviation of the error ellipse's semi-major axis.
  std::optional<double> SemiMajorErrorMeters;
  /// GST: standard deviation of the error ellipse's semi-minor axis.
  std::optional<double> SemiMinorErrorMeters;
  /// GST: the semi-major axis' orientation, degrees from true north.
  std::optional<double> SemiMajorOrientationDegrees;
  std::optional<double> LatitudeErrorMeters;   ///< GST: standard deviation of the latitude error
  std::optional<double> LongitudeErrorMeters;  ///< GST: standard deviation of the longitude error
  std::optional<double> AltitudeErrorMeters;   ///< GST: standard deviation of the altitude error
  std::optional<double> SpeedMetersPerSecond;  ///< over ground
  std::optional<double> TrackDegreesTrue;      ///< course over ground
  std::optional<double> MagneticVariationDegrees;  ///< east positive (RMC)
  std::optional<double> DifferentialAgeSeconds;    ///< GGA
  std::optional<int> DifferentialStationId;        ///< GGA
  std::optional<int> SystemId;  ///< GSA (NMEA 4.10): the system of the satellites it lists
};

/// What one decoded sentence says of the fix: empty for a sentence that says nothing of it.
/// Members come only from fields the sentence carried; Latitude and Longitude only from a
/// usable position (IsUsablePosition), while Valid and Quality still tell a void fix.
Fix FixOfSentence(const RESPONSE& decoder);

/// Whether `position`, a member of the sentence `decoder` last took in, is a position to use:
/// both halves carry a hemisphere (an empty or garbled field leaves none), and the sentence
/// does not say its data is not valid (RESPONSE::SaysDataValid: RMC or GLL status V, GGA
/// quality 0, GNS modes all N).
bool IsUsablePosition(const RESPONSE& decoder, const LATLONG& position);

/// Whether the fix has a position to use, for a track, a status display or a caster: a
/// latitude and longitude within range, and no sentence of its epoch said there is no fix
/// (RMC or GLL status V, GGA quality 0, GSA mode 1), which would leave a position of another
/// sentence of the epoch only an old one repeated.
bool HasUsablePosition(const Fix& fix);

/// GGA's fix quality as words: "no fix", "gps", "dgps", "pps", "rtk fixed", "rtk float",
/// "estimated", "manual", "simulation"; "unknown" for any other number.
const char* FixQualityWord(int quality);
/// GSA's fix mode as words: "no fix", "2d", "3d"; "unknown" for any other number.
const char* FixModeWord(int fix_mode);

/// Signed decimal degrees as whole degrees, minutes and the hemisphere letter, as a person
/// reads a position: LatitudeText(-33.0407) is "33 02.44200' S", LongitudeText(23.7602067)
/// "023 45.61240' E".
std::string LatitudeText(double degrees);
std::string LongitudeText(double degrees);

/// One line for a person: time, position, altitude, quality, mode, satellites, DOPs, accuracy,
/// speed and track, of what the fix holds.
///   "2026-12-15T09:30:00Z 61.4973683 23.7602067, alt 142.0 m, gps, 3d, 9 used of 11 in view,
///    hdop 0.8, 0.01 m/s, track 341.7"
std::string DescribeFix(const Fix& fix);

}  // namespace tarvo::nmea
