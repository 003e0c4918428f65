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
  GGA(const GGA&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const GGA& operator=(const GGA& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  bool SaysDataValid() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<GGA>& Fields();

  std::string UtcText;          ///< UTC time of day as sent, hhmmss.ss
  platform::TimeValue FixTime;  ///< the UTC time of day of UtcText as a time value
  LATLONG Position;             ///< latitude and longitude
  /// 0 invalid, 1 GPS fix, 2 DGPS, 3 PPS, 4 RTK fixed, 5 RTK float, 6 estimated, 7 manual, 8
  /// simulation.
  int FixQuality = 0;
  int SatellitesInUse = 0;          ///< number of satellites used in the fix
  double HorizontalDilution = 0.0;  ///< horizontal dilution of precision
  double AltitudeMeters = 0.0;      ///< antenna altitude above mean sea level, metres
  /// Geoid separation: the geoid above the WGS 84 ellipsoid, metres.
  double GeoidSeparationMeters = 0.0;
  double DifferentialAgeSeconds = 0.0;  ///< age of the differential corrections, seconds
  int DifferentialStationId = 0;        ///< differential reference station ID
  /// The moment of the fix: the time field on the stream's date (utc_field_rows.h); empty
  /// without a dispatcher that has seen a date.
  tarvo::nmea::OptionalUtcTime Utc;
};
