#include "tarvo/rtcm/geodetic.h"

#include <cmath>
#include <numbers>

namespace tarvo::rtcm {
namespace {

// WGS 84: semi-major axis and flattening, and the first eccentricity squared.
constexpr double kSemiMajorAxis = 6378137.0;
constexpr double kFlattening = 1 / 298.257223563;
constexpr double kEccentricitySquared = kFlattening * (2 - kFlattening);

constexpr double kDegree = std::numbers::pi / 180;

// The radius of curvature in the prime vertical at a latitude of the given sine.
double PrimeVerticalRadius(double sine_latitude) {
  return kSemiMajorAxis / std::sqrt(1 - kEccentricitySquared * sine_latitude * sine_latitude);
}

}  // namespace

GeodeticPosition EcefToGeodetic(const EcefPosition& ecef) {
  const double distance_from_axis = std::hypot(ecef.x, ecef.y);
  // Each round takes the latitude closer by about the eccentricity squared (1/150); from a
  // start on the sphere ten rounds reach the last bit of a double. This form has no division
  // by the cosine of the latitude, so the poles need no case of their own.
  double latitude = std::atan2(ecef.z, distance_from_axis * (1 - kEccentricitySquared));
  for (int round = 0; round < 10; ++round) {
    const double sine = std::sin(latitude);
    const double next = std::atan2(ecef.z + kEccentricitySquared * PrimeVerticalRadius(sine) * sine,
                                   distance_from_axis);
    if (next == latitude) break;
    latitude = next;
  }
  const double sine = std::sin(latitude);
  const double cosine = std::cos(latitude);
  // The distance along the normal, a form that holds at every latitude.
  const double height = distance_from_axis * cosine + ecef.z * sine -
                        kSemiMajorAxis * std::sqrt(1 - kEccentricitySquared * sine * sine);
  return {latitude / kDegree, std::atan2(ecef.y, ecef.x) / kDegree, height};
}

EcefPosition GeodeticToEcef(const GeodeticPosition& geodetic) {
  const double latitude = geodetic.latitude * kDegree;
  const double longitude = geodetic.longitude * kDegree;
  const double radius = PrimeVerticalRadius(std::sin(latitude));
  const double across = (radius + geodetic.height) * std::cos(latitude);
  return {across * std::cos(longitude), across * std::sin(longitude),
          (radius * (1 - kEccentricitySquared) + geodetic.height) * std::sin(latitude)};
}

}  // namespace tarvo::rtcm
