#pragma once

#include <string>

#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/table_decoder.h"

/// BEC: bearing and distance to a waypoint, dead reckoning.
///
///     $--BEC,hhmmss.ss,llll.ll,a,yyyyy.yy,a,x.x,T,x.x,M,x.x,N,c--c*hh
///     $GPBEC,081837,3910.632,N,08418.242,W,055.5,T,061.2,M,163.0,N,001*3E
///
/// Empty keeps the waypoint position.
class BEC : public TableDecoder<BEC> {
 public:
  BEC();

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<BEC>& Fields();

  std::string UtcText;          ///< UTC time of day as sent, hhmmss.ss
  platform::TimeValue FixTime;  ///< the UTC time of day of UtcText as a time value
  /// The moment of the time field in UTC (utc_field_rows.h).
  tarvo::nmea::OptionalUtcTime Utc;
  LATLONG WaypointPosition;      ///< latitude and longitude of the waypoint
  double TrueBearing = 0.0;      ///< bearing, degrees true
  double MagneticBearing = 0.0;  ///< bearing, degrees magnetic
  double Distance = 0.0;         ///< distance to the waypoint, nautical miles
  std::string DestinationID;     ///< destination waypoint identifier
};
