#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// ZDA: time and date, with the local zone's offset.
///
///     $--ZDA,hhmmss.ss,xx,xx,xxxx,xx,xx*hh
///     $GPZDA,201530.00,04,07,2002,00,00*60
///
/// FixTime is built from the time and date fields as local clock time; the zone offsets take
/// no part in it. Unless the date fields make a whole date, FixTime is the time on today's
/// date, as time-only sentences give it. Descriptions and the member walk show FixTime only
/// when the time field carried a time. Utc is the time on the date in UTC, empty unless both
/// are valid.
class ZDA : public TableDecoder<ZDA> {
 public:
  ZDA();
  ZDA(const ZDA&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const ZDA& operator=(const ZDA& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<ZDA>& Fields();

  std::string UtcText;               ///< UTC time of day as sent, hhmmss.ss
  platform::TimeValue FixTime;       ///< the UTC time of day of UtcText as a time value
  int Day = 0;                       ///< day of the month, 1 to 31
  int Month = 0;                     ///< month, 1 to 12
  int Year = 0;                      ///< year, four digits
  int LocalHourOffset = 0;           ///< local zone hours, -13 to 13
  int LocalMinuteOffset = 0;         ///< local zone minutes, 0 to 59, signed like the hours
  tarvo::nmea::OptionalUtcTime Utc;  ///< the date and time together as UTC, when both are there
};
