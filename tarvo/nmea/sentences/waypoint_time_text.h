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
  static const FieldTable<WaypointTimeTextDecoder>& Fields();

  std::string UtcText;
  platform::TimeValue FixTime;
  /// The moment of the time field in UTC (utc_field_rows.h).
  tarvo::nmea::OptionalUtcTime Utc;
  std::string EventText;
  std::string WaypointName;

 protected:
  explicit WaypointTimeTextDecoder(const char* mnemonic);
  WaypointTimeTextDecoder(const WaypointTimeTextDecoder&) = default;
};

}  // namespace tarvo::nmea
