#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// ZZU: UTC time of day.
///
///     $--ZZU,hhmmss.ss*hh
///     $GPZZU,123519*63
///
/// The time is also kept as a time value of today; Empty keeps it.
class ZZU : public TableDecoder<ZZU> {
 public:
  ZZU();
  ZZU(const ZZU&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const ZZU& operator=(const ZZU& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<ZZU>& Fields();

  std::string UtcText;          ///< UTC time of day as sent, hhmmss.ss
  platform::TimeValue FixTime;  ///< the UTC time of day of UtcText as a time value
  /// The moment of the time field in UTC (utc_field_rows.h).
  tarvo::nmea::OptionalUtcTime Utc;
};
