#pragma once

#include <string>

namespace tarvo::nmea {

/// A member's name as words, and the unit its name carries, for a plain-text description:
/// "SpeedKnots" is {"speed", " kn"}, "TrackDegreesTrue" {"track true", " degrees"}, "RouteID"
/// {"route ID", ""}. A name that is only a unit ("Feet") keeps it as its words; a few
/// quantities measured in one unit only ("Azimuth", "Elevation") carry it without saying so.
struct MemberWords {
  std::string words;  ///< the name as lower-case words: "speed", "track true"
  std::string unit;   ///< written straight after the value: with its own space where it needs one
};

MemberWords WordsOfMemberName(const std::string& name);

}  // namespace tarvo::nmea
