/*
 * Computes a walker's position and the satellites overhead from a time in seconds alone. The
 * points form a closed loop that At repeats without end, and SkyAt works out the sky independently
 * of the walk. Neither keeps anything between calls, so times may be asked for in any order and
 * the same time gives the same answer.
 */
#include "tools/tarvo/survey_walk.h"

#include <cmath>
#include <numbers>

namespace tarvo::tool {
namespace {

constexpr double kWalkingSpeed = 1.2;     // metres per second
constexpr double kStandingSeconds = 6.0;  // on each point, long enough for a few fixes
constexpr double kMetresPerDegree = 111320.0;
constexpr double kSkyCycleSeconds = 900.0;  // a quicker sky than the real one, to see it move
constexpr int kSatellites = 16;

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

}  // namespace

SurveyWalk::SurveyWalk(double latitude, double longitude)
    : base_latitude_(latitude), base_longitude_(longitude) {
  // Five points of a small traverse, about 20 to 40 metres apart.
  points_ = {{0, 0}, {22, 15}, {41, -6}, {18, -31}, {-9, -18}};
}

// The first leg is 26.6 m long and takes 6 + 26.6 / 1.2 = 28.2 s. At 10 s the walker has moved for
// 4 s, or 4.8 m, and is about 4.0 m north and 2.7 m east of the base.
SurveyWalk::State SurveyWalk::At(double seconds) const {
  // One leg: stand on point i, then walk to point i + 1.
  std::vector<double> leg_start;
  double total = 0;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const Point& from = points_[i];
    const Point& to = points_[(i + 1) % points_.size()];
    leg_start.push_back(total);
    total +=
        kStandingSeconds + std::hypot(to.north - from.north, to.east - from.east) / kWalkingSpeed;
  }
  // Times before the start count as 0. The remainder stays below total, so the search below ends
  // on the leg that holds t.
  const double t = std::fmod(std::max(seconds, 0.0), total);
  std::size_t leg = 0;
  while (leg + 1 < leg_start.size() && t >= leg_start[leg + 1]) ++leg;
  const Point& from = points_[leg];
  const Point& to = points_[(leg + 1) % points_.size()];
  const double into_leg = t - leg_start[leg];

  State state;
  double north = from.north;
  double east = from.east;
  const double heading = std::atan2(to.east - from.east, to.north - from.north);
  if (into_leg >= kStandingSeconds) {
    const double walked = (into_leg - kStandingSeconds) * kWalkingSpeed;
    north += walked * std::cos(heading);
    east += walked * std::sin(heading);
    state.speed = kWalkingSpeed;
    state.standing = false;
  }
  // atan2 gives -180 to 180 degrees; this brings it to 0 up to 360, so -120 becomes 240. While
  // standing, the course is that of the coming walk.
  state.course = std::fmod(heading * 180.0 / std::numbers::pi + 360.0, 360.0);
  state.latitude = base_latitude_ + north / kMetresPerDegree;
  // A degree of longitude shrinks with the cosine of the latitude, to half at 60 degrees. The base
  // must stay clear of the poles, where the cosine nears zero.
  state.longitude = base_longitude_ + east / (kMetresPerDegree * std::cos(Radians(base_latitude_)));
  state.altitude = 142.0 + 0.02 * north;
  return state;
}

std::vector<SurveyWalk::Satellite> SurveyWalk::SkyAt(double seconds) const {
  std::vector<Satellite> sky;
  for (int i = 0; i < kSatellites; ++i) {
    // Each satellite is up for half of the 900 s cycle, shifted by its index: the first rises at 0
    // s, peaks at 80 degrees at 225 s and sets at 450 s.
    const double phase = 2 * std::numbers::pi * (seconds / kSkyCycleSeconds + i / 16.0 * 2.3);
    Satellite satellite;
    satellite.prn = 2 + i * 2;
    satellite.elevation = 80.0 * std::sin(phase);
    if (satellite.elevation < 0) continue;
    satellite.azimuth = std::fmod(i * 47.0 + seconds / kSkyCycleSeconds * 120.0, 360.0);
    // Runs from 31 at 5 degrees to 50 at 80 degrees.
    satellite.snr = satellite.elevation < 5 ? 0 : static_cast<int>(30 + satellite.elevation / 4);
    sky.push_back(satellite);
  }
  return sky;
}

}  // namespace tarvo::tool
