#pragma once

#include <string>

#include "tarvo/nmea/core/response.h"
#include "tarvo/platform/printf_check.h"
#include "tarvo/platform/time_value.h"

namespace tarvo::nmea {

/// What a plain-English description says of a member whose field was empty or garbled.
inline constexpr const char* kNotAvailable = "not available";

/// Whether a description gives the member read from data field `field` as a value: when the
/// sentence last taken in carried the field, and for members set by hand (no sentence taken in
/// since construction or Empty), as the member walk shows them.
bool IsFieldGiven(const RESPONSE& decoder, int field);

/// `pattern` filled in with the values when the member is present, else `absent`, so that a
/// description never gives an absent member's empty value as a reading:
///
///   WordsIfPresent(true, ", speed not available", ", making %lf knots", 0.02)
///     ", making 0.020000 knots"; with false: ", speed not available"
std::string WordsIfPresent(bool present, const char* absent, const char* pattern, ...)
    TARVO_PRINTF_CHECK(3, 4);

/// A clock time as the fix descriptions write it, "12:35.19 PM" followed by `zone` (" UTC"),
/// or "a time that is not available" when its field was absent.
std::string ClockTimeWords(bool present, platform::TimeValue time, const char* zone);

}  // namespace tarvo::nmea
