#pragma once

#include <istream>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "tarvo/rtcm/decode.h"

namespace tarvo::tool {

struct RtcmSettings {
  std::string file = "-";  // "-" for standard input
  bool json = false;       // one JSON object per frame
  bool stats = false;      // counts per message type, bad frames and noise at the end
};

// A frame's message as a JSON object: "type", "length", "station_id" where the message has
// one, its members by the names RTCM tools give them, "refused" with the reason when its
// decoder refused it, and its plain English as "text".
nlohmann::ordered_json RtcmMessageAsJson(const tarvo::rtcm::DecodedMessage& decoded);

// Lists the frames of an RTCM 3 stream, one line each. Returns the exit status.
int ListRtcm(std::istream& input, const RtcmSettings& settings, std::ostream& out,
             std::ostream& err);
int RunRtcm(const RtcmSettings& settings, std::ostream& out, std::ostream& err);

}  // namespace tarvo::tool
