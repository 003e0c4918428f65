#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "tarvo/nmea/dispatcher/fix.h"

namespace tarvo::tool {

// The fix's members under their stable lower-case keys (docs/json.md): "time", "utc", "lat",
// "lon", "alt", "quality", "mode", "satellites_used", "hdop", "speed" (m/s), "track", ...; a
// member the fix does not hold is left out.
nlohmann::ordered_json FixKeysAsJson(const tarvo::nmea::Fix& fix);

// The fix's time as the tracks give it: "2026-12-15T09:30:00Z", or the time of day alone
// ("09:30:00Z") without a date; empty without a time.
std::string FixTimeText(const tarvo::nmea::Fix& fix);

// One epoch's fix: {"class":"fix","talkers":[...],"sentences":[...], and the keys above}.
nlohmann::ordered_json FixAsJson(const tarvo::nmea::Fix& fix);

}  // namespace tarvo::tool
