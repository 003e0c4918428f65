#pragma once

#include <nlohmann/json.hpp>

#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/response.h"

namespace tarvo::tool {

// A decoder's members as a JSON object, by the names of its field table: numbers and texts as
// they are, enumerations by enumerator name, positions in NMEA form and in decimal degrees.
nlohmann::ordered_json MembersAsJson(const RESPONSE& decoder);

nlohmann::ordered_json PositionAsJson(const LATLONG& position);

}  // namespace tarvo::tool
