/*
 * Builds the sky from parsed sentences: the satellites in view, those the fix uses and the path of
 * each. Take copies the views and extends the paths when a GSV cycle completes, and gathers the
 * used satellites over a run of GSA. Satellites joins the two on request; both sides get their
 * system name from SystemOfSatellite, so that they can match.
 */
#include "tarvo/nmea/dispatcher/sky_track.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "tarvo/nmea/core/gnss_words.h"
#include "tarvo/nmea/sentences/gsa.h"

namespace tarvo::nmea {
namespace {

constexpr const char* kAnySystem = "GNSS";  // GN: a view or list of several systems

bool SameSatellite(const std::string& system_a, int number_a, const std::string& system_b,
                   int number_b) {
  return system_a == system_b && number_a == number_b;
}

template <class Item>
bool BySystemAndNumber(const Item& a, const Item& b) {
  return std::tie(a.System, a.Number) < std::tie(b.System, b.Number);
}

// Keeps every other point and the last, so a full path still spans the whole stream.
void Thin(std::vector<SkyPosition>& points) {
  std::vector<SkyPosition> kept;
  // A full path of 1024 points keeps those at 0, 2, ... 1022 and then adds the one at 1023: 513 in
  // all. With an odd count the last point has an even index and is already kept.
  for (std::size_t i = 0; i < points.size(); i += 2) kept.push_back(points[i]);
  if (points.size() % 2 == 0) kept.push_back(points.back());
  points = std::move(kept);
}

}  // namespace

std::string SystemOfSatellite(const std::string& system, int number) {
  // A definite system wins over the number: 70 under "GPS" stays GPS, while 70 under "GNSS"
  // becomes GLONASS.
  if (!system.empty() && system != kAnySystem) return system;
  if (number >= 1 && number <= 32) return "GPS";
  if (number >= 33 && number <= 64) return "SBAS";
  if (number >= 65 && number <= 96) return "GLONASS";
  return kAnySystem;
}

void SkyTrack::Take(const CNMEA0183& nmea) {
  if (nmea.LastRefusal() != ParseRefusal::kNone || nmea.LastDecoder() == nullptr) return;
  const RESPONSE& decoder = *nmea.LastDecoder();
  if (decoder.Mnemonic == "GSA") {
    TakeUsed(decoder);
    return;
  }
  // Ending the run leaves used_ in place, so the list can still be read until the next GSA
  // replaces it.
  in_gsa_run_ = false;
  if (nmea.LastSkyViewCompleted() != nullptr) {
    views_ = nmea.SkyView();
    TakeView(*nmea.LastSkyViewCompleted());
  }
}

void SkyTrack::TakeUsed(const RESPONSE& decoder) {
  const auto* gsa = dynamic_cast<const GSA*>(&decoder);
  if (gsa == nullptr) return;
  // Cleared by the first GSA of a run, so a run that lists no satellite leaves the list empty.
  if (!in_gsa_run_) used_.clear();
  in_gsa_run_ = true;
  const std::string system =
      gsa->SystemId ? SystemIdWords(*gsa->SystemId) : SystemOfTalker(gsa->Talker);
  for (const int number : gsa->SatelliteNumbers) {
    if (number <= 0 || used_.size() >= kMaxUsed) continue;
    UsedSatellite used{SystemOfSatellite(system, number), number};
    // A satellite listed twice in a run is kept once; ReceiverStatus counts these entries.
    if (std::find(used_.begin(), used_.end(), used) == used_.end())
      used_.push_back(std::move(used));
  }
}

void SkyTrack::TakeView(const SatelliteView& view) {
  for (const SkySatellite& satellite : view.Satellites) {
    if (!satellite.Elevation || !satellite.Azimuth) continue;
    const SkyPosition position{*satellite.Elevation, *satellite.Azimuth};
    const std::string system = SystemOfSatellite(satellite.System, satellite.Number);
    auto path = std::find_if(paths_.begin(), paths_.end(), [&](const SatellitePath& known) {
      return SameSatellite(known.System, known.Number, system, satellite.Number);
    });
    if (path == paths_.end()) {
      // At the limit only new satellites are passed over; those with a path go on growing it.
      if (paths_.size() >= kMaxPaths) continue;
      SatellitePath added{system, satellite.Number, {}};
      // Inserting in sorted place keeps paths_ in the order Paths() promises. The insert may move
      // the elements, so path is set anew from its result.
      path = paths_.insert(
          std::upper_bound(paths_.begin(), paths_.end(), added, BySystemAndNumber<SatellitePath>),
          std::move(added));
    }
    // Another signal's view often repeats the position just stored, and a satellite standing still
    // adds nothing.
    if (!path->Points.empty() && path->Points.back() == position) continue;
    if (path->Points.size() >= kMaxPointsPerPath) Thin(path->Points);
    path->Points.push_back(position);
  }
}

bool SkyTrack::IsUsed(const std::string& system, int number) const {
  return std::any_of(used_.begin(), used_.end(), [&](const UsedSatellite& used) {
    // A used satellite of no known system matches by number alone: 120 from a GN GSA without a
    // system id marks 120 in each system in view.
    return used.Number == number && (used.System == system || used.System == kAnySystem);
  });
}

std::vector<SkyPlotSatellite> SkyTrack::Satellites() const {
  std::vector<SkyPlotSatellite> sky;
  for (const SatelliteView& view : views_) {
    for (const SkySatellite& satellite : view.Satellites) {
      const std::string system = SystemOfSatellite(satellite.System, satellite.Number);
      const auto seen = std::find_if(sky.begin(), sky.end(), [&](const SkyPlotSatellite& known) {
        return SameSatellite(known.System, known.Number, system, satellite.Number);
      });
      if (seen == sky.end()) {
        sky.push_back({system, satellite.Number, satellite.Elevation, satellite.Azimuth,
                       satellite.SignalToNoise, IsUsed(system, satellite.Number)});
        continue;
      }
      // Another signal of the same satellite: the best signal, and a position if it lacked one.
      if (satellite.SignalToNoise &&
          (!seen->SignalToNoise || *satellite.SignalToNoise > *seen->SignalToNoise))
        seen->SignalToNoise = satellite.SignalToNoise;
      // Elevation and azimuth are filled separately, so each may come from a different signal's
      // view.
      if (!seen->Elevation) seen->Elevation = satellite.Elevation;
      if (!seen->Azimuth) seen->Azimuth = satellite.Azimuth;
    }
  }
  std::sort(sky.begin(), sky.end(), BySystemAndNumber<SkyPlotSatellite>);
  return sky;
}

}  // namespace tarvo::nmea
