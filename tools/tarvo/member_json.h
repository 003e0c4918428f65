#pragma once

#include <nlohmann/json.hpp>

#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/response.h"

namespace tarvo::tool {

// A decoder's members as a JSON object, by the names of its field table: numbers and texts as
// they are, enumerations by their words, members of the NMEA true/false type as JSON booleans
// (null when unknown), positions in NMEA form and in decimal degrees, "valid" when usable
// (tarvo::nmea::IsUsablePosition: both hemispheres, and data the sentence does not call void).
nlohmann::ordered_json MembersAsJson(const RESPONSE& decoder);

// A position as {"latitude", "longitude", "valid"}, `valid` as the caller judged it.
nlohmann::ordered_json PositionAsJson(const LATLONG& position, bool valid);

}  // namespace tarvo::tool
