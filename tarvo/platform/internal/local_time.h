#pragma once

#include <ctime>

namespace platform {

// Breaks the moment down in local time, as the platform's thread-safe localtime does; false
// (parts unspecified) when the platform cannot.
bool ToLocalParts(std::time_t seconds, std::tm& parts);

}  // namespace platform
