#pragma once

#include <string>

#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/table_decoder.h"
#include "tarvo/nmea/core/utc_field_rows.h"

namespace tarvo::nmea {

/// The members and fields BWC and BWR share: time, the waypoint's position, the bearing and
/// distance to it and its name. Empty keeps the position and the time value.
///
///     $--BWC,hhmmss.ss,llll.ll,a,yyyyy.yy,a,x.x,T,x.x,M,x.x,N,c--c*hh
template <class Decoder>
class WaypointBearingDistance : public TableDecoder<Decoder> {
 public:
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const FieldTable<Decoder>& Fields() {
    static const FieldTable<Decoder> table{
        TextField<Decoder>(&Decoder::UtcText, 1, "UtcText"),
        TimeField<Decoder>(&Decoder::FixTime, 1, "FixTime"),
        UtcTimeField<Decoder>(&Decoder::Utc, 1, "Utc"),
        PositionField<Decoder>(&Decoder::WaypointPosition, 2, "WaypointPosition").KeptByEmpty(),
        DoubleField<Decoder>(&Decoder::TrueBearing, 6, "TrueBearing"),
        FixedText("T"),
        DoubleField<Decoder>(&Decoder::MagneticBearing, 8, "MagneticBearing"),
        FixedText("M"),
        DoubleField<Decoder>(&Decoder::Distance, 10, "Distance"),
        FixedText("N"),
        TextField<Decoder>(&Decoder::DestinationID, 12, "DestinationID"),
    };
    return table;
  }

  std::string UtcText;          ///< UTC time of day as sent, hhmmss.ss
  platform::TimeValue FixTime;  ///< the UTC time of day of UtcText as a time value
  /// The moment of the time field in UTC (utc_field_rows.h).
  tarvo::nmea::OptionalUtcTime Utc;
  double TrueBearing = 0.0;      ///< bearing, degrees true
  double MagneticBearing = 0.0;  ///< bearing, degrees magnetic
  double Distance = 0.0;         ///< distance to the waypoint, nautical miles
  std::string DestinationID;     ///< destination waypoint identifier
  LATLONG WaypointPosition;      ///< latitude and longitude of the waypoint

 protected:
  using TableDecoder<Decoder>::TableDecoder;
};

}  // namespace tarvo::nmea
