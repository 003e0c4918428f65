#pragma once

#include <optional>
#include <string>

namespace tarvo::nmea::ais {

// The pieces the messages' plain English is made of.

/// "64.85880 N 11.22636 E", or "an unknown position" when either is not available.
std::string PositionText(std::optional<double> latitude, std::optional<double> longitude);
/// ", 0.1 knots, course 78.7, heading 80" with what is available.
std::string MotionText(std::optional<double> knots, std::optional<double> course,
                       std::optional<int> heading);
/// ", 28 m by 7 m" from the distances of the reference point; "" when they are not given.
std::string SizeText(int to_bow, int to_stern, int to_port, int to_starboard);
/// " "NAME"" or "" when the name is empty.
std::string QuotedName(const std::string& name);

}  // namespace tarvo::nmea::ais
