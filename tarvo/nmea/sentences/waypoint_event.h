#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

namespace tarvo::nmea {

/// The layout that ZFI, ZPI, ZTA, ZTE, ZTI and ZWP share: the UTC time, the time of an event
/// at a waypoint and the waypoint's name. Both times are also kept as time values of today,
/// which Empty keeps.
///
///     $--ZFI,hhmmss.ss,hhmmss.ss,c--c*hh
class WaypointEventDecoder : public TableDecoder<WaypointEventDecoder> {
 public:
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const FieldTable<WaypointEventDecoder>& Fields();

  std::string UtcText;          ///< UTC time of day as sent, hhmmss.ss
  platform::TimeValue FixTime;  ///< the UTC time of day of UtcText as a time value
  /// The moment of the time field in UTC (utc_field_rows.h).
  tarvo::nmea::OptionalUtcTime Utc;
  std::string EventText;          ///< time of the event as sent, hhmmss.ss
  platform::TimeValue EventTime;  ///< the time of EventText as a time value
  std::string WaypointName;       ///< waypoint identifier

 protected:
  /// A decoder of the sentence type `mnemonic`.
  explicit WaypointEventDecoder(const char* mnemonic);
  /// Copies every member, the container and the names included.
  WaypointEventDecoder(const WaypointEventDecoder&) = default;
};

}  // namespace tarvo::nmea
