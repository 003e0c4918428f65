#pragma once

// The UTC moment of a sentence: its time-of-day field put on a date, with the fraction of a
// second kept to the microsecond. Computed on the proleptic Gregorian calendar with
// std::chrono alone, never through the host's local time, so the time zone and its daylight
// saving rules take no part.
//
// A time field reads as hhmmss, hhmmss. or hhmmss.f... (up to six fraction digits are kept,
// further ones dropped); anything else, or hours above 23, minutes above 59 or seconds above
// 59, gives no moment. The one exception is the leap second 23:59:60, which sys_time cannot
// hold: like std::chrono's utc_clock::to_sys, it gives the last microsecond before the next
// day (23:59:59.999999), so moments never run backwards and stay on their date.

#include <chrono>
#include <optional>
#include <string_view>

#include "tarvo/nmea/core/utc_time.h"

namespace tarvo::nmea {

using OptionalDate = std::optional<std::chrono::year_month_day>;

/// The time of day of a time field, from midnight; empty when the field is not a valid time.
std::optional<std::chrono::microseconds> TimeOfDayOfField(std::string_view text);

/// A ddmmyy date field (RMC): two-digit years 80-99 are 1980-1999, 00-79 are 2000-2079, as
/// GPS receivers have only existed since 1980. Empty unless six digits make a calendar date.
OptionalDate DateOfDdMmYy(std::string_view text);

/// Day, month and year fields (ZDA); empty unless all three are digits whose values make a
/// calendar date in a four-digit year.
OptionalDate DateOfDayMonthYear(std::string_view day, std::string_view month,
                                std::string_view year);

/// The moment of a time field on a known date; empty when either is missing or invalid.
OptionalUtcTime UtcOnDate(std::string_view time_field, const OptionalDate& date);

/// The moment of a time field that carries no date, placed beside the last moment the stream
/// gave: on that moment's date, moved a day on (or back) when that is more than twelve hours
/// away from it, so that the clock passing midnight moves the date too. Empty when either is
/// missing or the field is invalid.
OptionalUtcTime UtcNear(std::string_view time_field, const OptionalUtcTime& stream_time);

}  // namespace tarvo::nmea
