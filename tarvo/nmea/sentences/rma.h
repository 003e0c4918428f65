#pragma once

#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/table_decoder.h"

/// RMA: recommended minimum Loran-C data.
///
///     $--RMA,A,llll.ll,a,yyyyy.yy,a,x.x,x.x,x.x,x.x,x.x,a*hh
///     $GPRMA,A,4807.038,N,01131.000,E,13000.1,27000.2,5.5,54.7,20.3,E*75
///
/// A sentence without a checksum is refused. Empty keeps the last position.
class RMA : public TableDecoder<RMA> {
 public:
  RMA();
  RMA(const RMA&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const RMA& operator=(const RMA& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<RMA>& Fields();

  _NMEA0183_BOOLEAN Status = NMEA_UNKNOWN;  ///< A (True): data valid; V (False): warning, not valid
  LATLONG Position;                         ///< latitude and longitude
  double TimeDifferenceA = 0.0;             ///< Loran-C time difference A, microseconds
  double TimeDifferenceB = 0.0;             ///< Loran-C time difference B, microseconds
  double SpeedKnots = 0.0;                  ///< speed, knots
  double TrackDegreesTrue = 0.0;            ///< track made good, degrees true
  double MagneticVariation = 0.0;  ///< magnetic variation, degrees; which way in VariationDirection
  _eastwest VariationDirection = EW_UNKNOWN;  ///< E or W: the side the magnetic variation lies
};
