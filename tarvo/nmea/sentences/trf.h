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
  TRF(const TRF&) = default;
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const TRF& operator=(const TRF& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<TRF>& Fields();

  std::string UtcText;
  platform::TimeValue FixTime;
  /// The moment of the time field in UTC (utc_field_rows.h).
  tarvo::nmea::OptionalUtcTime Utc;
  std::string DateText;
  LATLONG Position;
  double ElevationAngle = 0.0;
  double Iterations = 0.0;
  double DopplerIntervals = 0.0;
  double UpdateDistance = 0.0;
  double SatelliteId = 0.0;
  _NMEA0183_BOOLEAN Status = NMEA_UNKNOWN;
};
