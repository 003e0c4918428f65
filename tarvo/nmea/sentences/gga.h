#pragma once

#include <string>

#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/table_decoder.h"

/// GGA: GPS fix data.
///
///     $GPGGA,hhmmss.ss,llll.ll,a,yyyyy.yy,a,q,nn,h.h,a.a,M,g.g,M,d.d,iiii*hh
///     $GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47
///
/// Fix quality: 0 no fix, 1 GPS, 2 differential, 3 PPS, 4 RTK fixed, 5 RTK float, 6 estimated
/// (dead reckoning), 7 manual input, 8 simulation; anything else reads as no fix.
class GGA : public TableDecoder<GGA> {
 public:
  GGA();
  GGA(const GGA&) = default;
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const GGA& operator=(const GGA& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<GGA>& Fields();

  std::string UtcText;
  platform::TimeValue FixTime;
  LATLONG Position;
  int FixQuality = 0;
  int SatellitesInUse = 0;
  double HorizontalDilution = 0.0;
  double AltitudeMeters = 0.0;
  double GeoidSeparationMeters = 0.0;
  double DifferentialAgeSeconds = 0.0;
  int DifferentialStationId = 0;
  /// The moment of the fix: the time field on the stream's date (utc_field_rows.h); empty
  /// without a dispatcher that has seen a date.
  tarvo::nmea::OptionalUtcTime Utc;
};
