#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// ZLZ: time of day, UTC and local.
///
///     $--ZLZ,hhmmss.ss,hhmmss.ss,xx*hh
///     $GPZLZ,123519,073519,-05*5B
///
/// Both times are also kept as time values of today; Empty keeps them.
class ZLZ : public TableDecoder<ZLZ> {
 public:
  ZLZ();
  ZLZ(const ZLZ&) = default;
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const ZLZ& operator=(const ZLZ& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<ZLZ>& Fields();

  std::string UtcText;
  platform::TimeValue FixTime;
  /// The moment of the time field in UTC (utc_field_rows.h).
  tarvo::nmea::OptionalUtcTime Utc;
  std::string LocalText;
  platform::TimeValue LocalTime;
  int LocalZone = 0;
};
