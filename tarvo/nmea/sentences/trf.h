#pragma once

#include <string>

#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/table_decoder.h"

/// TRF: Transit fix data.
///
///     $--TRF,hhmmss.ss,xxxxxx,llll.ll,a,yyyyy.yy,a,x.x,x.x,x.x,x.x,xxx,A*hh
///     $GPTRF,123519,151226,4807.038,N,01131.000,E,35.5,3,12,0.5,7,A*10
///
/// The satellite number is read as a whole number and written as a double (7 is written 7.000).
class TRF : public TableDecoder<TRF> {
 public:
  TRF();
  TRF(const TRF&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const TRF& operator=(const TRF& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<TRF>& Fields();

  std::string UtcText;          ///< UTC time of day as sent, hhmmss.ss
  platform::TimeValue FixTime;  ///< the UTC time of day of UtcText as a time value
  /// The moment of the time field in UTC (utc_field_rows.h).
  tarvo::nmea::OptionalUtcTime Utc;
  std::string DateText;                     ///< UTC date as sent, ddmmyy
  LATLONG Position;                         ///< latitude and longitude
  double ElevationAngle = 0.0;              ///< elevation angle of the satellite, degrees
  double Iterations = 0.0;                  ///< number of iterations
  double DopplerIntervals = 0.0;            ///< number of Doppler intervals
  double UpdateDistance = 0.0;              ///< update distance, nautical miles
  double SatelliteId = 0.0;                 ///< satellite ID
  _NMEA0183_BOOLEAN Status = NMEA_UNKNOWN;  ///< A (True): data valid; V (False): warning, not valid
};
