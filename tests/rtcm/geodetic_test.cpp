#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tarvo/rtcm/geodetic.h"

namespace tarvo_test {
namespace {

using tarvo::rtcm::EcefPosition;
using tarvo::rtcm::EcefToGeodetic;
using tarvo::rtcm::GeodeticPosition;
using tarvo::rtcm::GeodeticToEcef;

constexpr double kA = 6378137.0;             // WGS 84 semi-major axis
constexpr double kB = 6356752.314245179;     // and semi-minor axis
constexpr double kE2 = 6.69437999014132e-3;  // first eccentricity squared

// The closed form from latitude, longitude and height, worked out here apart from the library.
EcefPosition Forward(double latitude, double longitude, double height) {
  const double phi = latitude * std::numbers::pi / 180;
  const double lambda = longitude * std::numbers::pi / 180;
  const double n = kA / std::sqrt(1 - kE2 * std::sin(phi) * std::sin(phi));
  return {(n + height) * std::cos(phi) * std::cos(lambda),
          (n + height) * std::cos(phi) * std::sin(lambda),
          (n * (1 - kE2) + height) * std::sin(phi)};
}

void ExpectGeodetic(const EcefPosition& ecef, double latitude, double longitude, double height) {
  const GeodeticPosition position = EcefToGeodetic(ecef);
  EXPECT_NEAR(position.latitude, latitude, 1e-9);
  if (std::fabs(latitude) < 90) {
    EXPECT_NEAR(position.longitude, longitude, 1e-9);
  }
  EXPECT_NEAR(position.height, height, 1e-3);
}

TEST(Geodetic, FindsTheAxesAndPoles) {
  ExpectGeodetic({kA, 0, 0}, 0, 0, 0);
  ExpectGeodetic({0, kA, 0}, 0, 90, 0);
  ExpectGeodetic({-kA - 100, 0, 0}, 0, 180, 100);
  ExpectGeodetic({0, -kA, 0}, 0, -90, 0);
  ExpectGeodetic({0, 0, kB}, 90, 0, 0);
  ExpectGeodetic({0, 0, -kB - 2500}, -90, 0, 2500);
}

// Points over the whole globe, from the Dead Sea's depth to GNSS orbits, to 1e-9 degrees and a
// millimetre; and the library's own forward conversion agrees with the closed form.
TEST(Geodetic, ConvertsPointsOverTheGlobeBothWays) {
  for (double latitude = -89.5; latitude <= 89.5; latitude += 4.75) {
    for (double longitude = -179.5; longitude <= 180; longitude += 16.25) {
      for (double height : {-430.0, 0.0, 1234.5678, 20200e3}) {
        SCOPED_TRACE(testing::Message() << latitude << " " << longitude << " " << height);
        const EcefPosition ecef = Forward(latitude, longitude, height);
        ExpectGeodetic(ecef, latitude, longitude, height);
        const EcefPosition back = GeodeticToEcef({latitude, longitude, height});
        EXPECT_NEAR(back.x, ecef.x, 1e-6);
        EXPECT_NEAR(back.y, ecef.y, 1e-6);
        EXPECT_NEAR(back.z, ecef.z, 1e-6);
      }
    }
  }
}

TEST(Geodetic, GivesAnAnswerForTheEarthsCentre) {
  const GeodeticPosition centre = EcefToGeodetic({0, 0, 0});
  EXPECT_TRUE(std::isfinite(centre.latitude));
  EXPECT_TRUE(std::isfinite(centre.height));
}

}  // namespace
}  // namespace tarvo_test
