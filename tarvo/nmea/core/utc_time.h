#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace tarvo::nmea {

/// A moment in UTC to the microsecond, as the sentences' time fields give it.
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
/// Empty when the sentence does not say (no time, no known date, or a value out of range).
using OptionalUtcTime = std::optional<UtcTime>;

/// ISO 8601 in UTC with a "Z": "2026-12-15T09:30:00Z", with the fraction of a second when there
/// is one, to as many digits as it needs ("2026-12-15T09:30:00.25Z").
std::string IsoText(UtcTime time);

}  // namespace tarvo::nmea
