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
  static const FieldTable<WaypointEventDecoder>& Fields();

  std::string UtcText;
  platform::TimeValue FixTime;
  /// The moment of the time field in UTC (utc_field_rows.h).
  tarvo::nmea::OptionalUtcTime Utc;
  std::string EventText;
  platform::TimeValue EventTime;
  std::string WaypointName;

 protected:
  explicit WaypointEventDecoder(const char* mnemonic);
  WaypointEventDecoder(const WaypointEventDecoder&) = default;
};

}  // namespace tarvo::nmea
