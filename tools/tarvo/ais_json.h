#pragma once

#include <nlohmann/json.hpp>

#include "tarvo/nmea/ais/ais_message.h"

namespace tarvo::tool {

// An AIS message as a JSON object with the names AIS tools give its fields ("type", "mmsi",
// "lat", "shipname", ...), null for "not available", and its plain English as "text".
nlohmann::ordered_json AisMessageAsJson(const tarvo::nmea::ais::AisMessage& message);

}  // namespace tarvo::tool
