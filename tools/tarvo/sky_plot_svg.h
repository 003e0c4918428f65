#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tarvo/nmea/dispatcher/sky_track.h"

namespace tarvo::tool {

// What a sky plot shows beyond the satellites.
struct SkyPlotContent {
  std::string title;  // e.g. the log's name; escaped as the SVG needs
  std::vector<tarvo::nmea::SkyPlotSatellite> satellites;
  std::vector<tarvo::nmea::SatellitePath> paths;  // drawn when not empty
};

// Writes a standalone SVG sky plot: north up and east right, rings at elevation 0, 30 and 60
// degrees, each satellite a mark of its system's shape coloured by its signal, filled when the
// fix uses it and hollow otherwise, its number beside it, each path a polyline, and a legend.
// Numbers are written the same under any locale.
void WriteSkyPlotSvg(std::ostream& out, const SkyPlotContent& content);

}  // namespace tarvo::tool
