#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// ZDA: time and date, with the local zone's offset.
///
///     $--ZDA,hhmmss.ss,xx,xx,xxxx,xx,xx*hh
///     $GPZDA,201530.00,04,07,2002,00,00*60
///
/// FixTime is built from the time and date fields as local clock time; the zone offsets take
/// no part in it. When the date fields are all empty, FixTime is the time on today's date, as
/// time-only sentences give it. Utc is the time on the date in UTC, empty unless both are
/// valid.
class ZDA : public TableDecoder<ZDA> {
 public:
  ZDA();
  ZDA(const ZDA&) = default;
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const ZDA& operator=(const ZDA& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<ZDA>& Fields();

  std::string UtcText;
  platform::TimeValue FixTime;
  int Day = 0;
  int Month = 0;
  int Year = 0;
  int LocalHourOffset = 0;
  int LocalMinuteOffset = 0;
  tarvo::nmea::OptionalUtcTime Utc;
};
