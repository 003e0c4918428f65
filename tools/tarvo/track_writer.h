#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "tarvo/nmea/dispatcher/fix.h"

namespace tarvo::tool {

enum class TrackFormat { kGpx, kGeoJson, kCsv };

// Writes fixes as a track for GIS tools, one fix at a time:
//  - GPX 1.1: one trk of one trkseg, a trkpt per fix with ele (above mean sea level), time,
//    fix, sat, hdop, vdop and pdop as far as the fix gives them, in the schema's order;
//  - GeoJSON (RFC 7946): a FeatureCollection of a Point per fix (properties time, quality,
//    satellites, hdop, altitude_msl) and, from two fixes on, a LineString of them all. A
//    position is [longitude, latitude, height], the height above the WGS 84 ellipsoid
//    (altitude plus geoid separation), left out when GGA did not give both;
//  - CSV: a header line "time,lat,lon,ele,quality,satellites,hdop", then a row per fix, a
//    field left empty when the fix does not give it.
// Times are UTC in ISO 8601 with a Z; a fix the stream gave no date for has its time of day
// alone ("09:30:00Z"), which GPX cannot hold: its time is left out there.
class TrackWriter {
 public:
  TrackWriter(std::ostream& out, TrackFormat format, const std::string& name);
  // Writes the fix when it has a usable position (tarvo::nmea::HasUsablePosition); false,
  // writing nothing, when it has none: no latitude or longitude, or a receiver that says it
  // has no fix (GGA quality 0, RMC or GLL status V, GSA mode 1).
  bool Add(const tarvo::nmea::Fix& fix);
  // Ends the document.
  void Finish();

 private:
  struct Position {
    double longitude, latitude;
    std::optional<double> height;
  };

  std::ostream& out_;
  TrackFormat format_;
  std::size_t written_ = 0;
  // GeoJSON's LineString repeats every position after the points.
  std::vector<Position> line_;
};

}  // namespace tarvo::tool
