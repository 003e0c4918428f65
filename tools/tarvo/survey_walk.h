#pragma once

#include <vector>

namespace tarvo::tool {

// A surveyor's day in miniature: a walk between survey points around a base position,
// standing a while on each, under a sky of satellites that rise and set.
class SurveyWalk {
 public:
  struct State {
    double latitude = 0;   // decimal degrees, north positive
    double longitude = 0;  // decimal degrees, east positive
    double altitude = 0;   // metres above the geoid
    double speed = 0;      // metres per second
    double course = 0;     // degrees true
    bool standing = true;  // on a survey point
  };
  struct Satellite {
    int prn = 0;
    double elevation = 0;  // degrees; below 0 the satellite has set
    double azimuth = 0;    // degrees true
    int snr = 0;           // dB-Hz, 0 when too low to track
  };

  SurveyWalk(double latitude, double longitude);

  State At(double seconds) const;
  // The satellites above the horizon at that time, by PRN.
  std::vector<Satellite> SkyAt(double seconds) const;

 private:
  struct Point {
    double north = 0;  // metres from the base position
    double east = 0;
  };
  double base_latitude_;
  double base_longitude_;
  std::vector<Point> points_;
};

}  // namespace tarvo::tool
