#pragma once

#include <string>

#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/table_decoder.h"

/// GXA: Transit position at a waypoint.
///
///     $--GXA,hhmmss.ss,llll.ll,a,yyyyy.yy,a,c--c,X*hh
///     $GPGXA,123519,4807.038,N,01131.000,E,WPT1,12*30
///
/// The satellite number is read in decimal and written in hexadecimal (12 is written 000C).
class GXA : public TableDecoder<GXA> {
 public:
  GXA();
  GXA(const GXA&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const GXA& operator=(const GXA& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<GXA>& Fields();

  std::string UtcText;          ///< UTC time of day as sent, hhmmss.ss
  platform::TimeValue FixTime;  ///< the UTC time of day of UtcText as a time value
  /// The moment of the time field in UTC (utc_field_rows.h).
  tarvo::nmea::OptionalUtcTime Utc;
  LATLONG Position;                    ///< latitude and longitude
  std::string WaypointName;            ///< waypoint identifier
  unsigned short SatelliteNumber = 0;  ///< number of the satellite used
};
