#pragma once

namespace tarvo::rtcm {

/// A point in Earth-centred, Earth-fixed coordinates, metres.
struct EcefPosition {
  double x = 0;  ///< metres, towards latitude 0, longitude 0
  double y = 0;  ///< metres, towards latitude 0, longitude 90 east
  double z = 0;  ///< metres, towards the north pole
};

/// The same point on the WGS 84 ellipsoid: latitude and longitude in degrees (north and east
/// positive), height above the ellipsoid in metres.
struct GeodeticPosition {
  double latitude = 0;   ///< degrees, north positive
  double longitude = 0;  ///< degrees, east positive
  double height = 0;     ///< metres above the ellipsoid
};

GeodeticPosition EcefToGeodetic(const EcefPosition& ecef);
EcefPosition GeodeticToEcef(const GeodeticPosition& geodetic);

}  // namespace tarvo::rtcm
