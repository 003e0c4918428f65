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
  ZLZ(const ZLZ&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const ZLZ& operator=(const ZLZ& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<ZLZ>& Fields();

  std::string UtcText;          ///< UTC time of day as sent, hhmmss.ss
  platform::TimeValue FixTime;  ///< the UTC time of day of UtcText as a time value
  /// The moment of the time field in UTC (utc_field_rows.h).
  tarvo::nmea::OptionalUtcTime Utc;
  std::string LocalText;          ///< local time of day as sent, hhmmss.ss
  platform::TimeValue LocalTime;  ///< the time of LocalText as a time value
  int LocalZone = 0;              ///< local zone: hours added to local time to give UTC
};
