#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

namespace tarvo::nmea {

/// The layout that ZFO and ZTG share: the UTC time, a second time kept as text only, and a
/// waypoint's name. The UTC time is also kept as a time value, which Empty keeps.
///
///     $--ZFO,hhmmss.ss,hhmmss.ss,c--c*hh
class WaypointTimeTextDecoder : public TableDecoder<WaypointTimeTextDecoder> {
 public:
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const FieldTable<WaypointTimeTextDecoder>& Fields();

  std::string UtcText;          ///< UTC time of day as sent, hhmmss.ss
  platform::TimeValue FixTime;  ///< the UTC time of day of UtcText as a time value
  /// The moment of the time field in UTC (utc_field_rows.h).
  tarvo::nmea::OptionalUtcTime Utc;
  std::string EventText;     ///< the time as sent, hhmmss.ss
  std::string WaypointName;  ///< waypoint identifier

 protected:
  /// A decoder of the sentence type `mnemonic`.
  explicit WaypointTimeTextDecoder(const char* mnemonic);
  /// Copies every member, the container and the names included.
  WaypointTimeTextDecoder(const WaypointTimeTextDecoder&) = default;
};

}  // namespace tarvo::nmea
