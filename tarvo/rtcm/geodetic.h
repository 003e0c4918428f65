#pragma once

namespace tarvo::rtcm {

/// A point in Earth-centred, Earth-fixed coordinates, metres.
struct EcefPosition {
  double x = 0;
  double y = 0;
  double z = 0;
};

/// The same point on the WGS 84 ellipsoid: latitude and longitude in degrees (north and east
/// positive), height above the ellipsoid in metres.
struct GeodeticPosition {
  double latitude = 0;
  double longitude = 0;
  double height = 0;
};

GeodeticPosition EcefToGeodetic(const EcefPosition& ecef);
EcefPosition GeodeticToEcef(const GeodeticPosition& geodetic);

}  // namespace tarvo::rtcm
