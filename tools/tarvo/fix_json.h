#pragma once

#include <nlohmann/json.hpp>

#include "tarvo/nmea/dispatcher/fix.h"

namespace tarvo::tool {

// The fix's members under their stable lower-case keys (docs/json.md): "time", "utc", "lat",
// "lon", "alt", "quality", "mode", "satellites_used", "hdop", "speed" (m/s), "track", ...; a
// member the fix does not hold is left out.
nlohmann::ordered_json FixKeysAsJson(const tarvo::nmea::Fix& fix);

// One epoch's fix: {"class":"fix","talkers":[...],"sentences":[...], and the keys above}.
nlohmann::ordered_json FixAsJson(const tarvo::nmea::Fix& fix);

}  // namespace tarvo::tool
