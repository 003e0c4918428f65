#pragma once

#include <string>

#include "tarvo/nmea/core/response.h"

namespace tarvo::nmea {

/// One line that describes a decoder's members, built from its field table through the member
/// walk: each member's name as words, its value and the unit its name carries, members
/// separated by commas, records in parentheses and arrays in brackets.
///
///   "Day 23, month 12, year 2007, local hour offset 0, local minute offset 0,
///    UTC 2007-12-23T19:32:23Z."
///
/// Absent members are left out, and so are records no sentence filled (the unused satellite
/// slots of a GSV) and records and arrays with nothing present. Text values lose their line end;
/// other control characters are shown as \xHH. With nothing present: "No field holds a value."
std::string DescribeMembers(const RESPONSE& decoder);

/// The decoder's own plain English when it has one, else DescribeMembers: a line of text for
/// every sentence a decoder took in.
std::string DescribeSentence(const RESPONSE& decoder);

}  // namespace tarvo::nmea
