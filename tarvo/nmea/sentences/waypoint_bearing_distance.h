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

  std::string UtcText;
  platform::TimeValue FixTime;
  /// The moment of the time field in UTC (utc_field_rows.h).
  tarvo::nmea::OptionalUtcTime Utc;
  double TrueBearing = 0.0;
  double MagneticBearing = 0.0;
  double Distance = 0.0;
  std::string DestinationID;
  LATLONG WaypointPosition;

 protected:
  using TableDecoder<Decoder>::TableDecoder;
};

}  // namespace tarvo::nmea
