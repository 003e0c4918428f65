#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "tools/tarvo/survey_walk.h"

namespace tarvo::tool {

// The sentences a survey receiver sends for one fix: GGA, RMC, GSA, GSV (over as many
// messages as the sky needs), VTG, GLL, ZDA and a proprietary accuracy sentence, with the
// mode letters of NMEA 2.3. Each ends with its checksum and CR LF.
std::vector<std::string> SentencesForFix(const SurveyWalk& walk, double seconds, std::time_t utc,
                                         int hundredths);

}  // namespace tarvo::tool
