#pragma once

#include <string>

#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/table_decoder.h"

/// IMA: vessel identification.
///
///     $--IMA,aaaaaaaaaaaa,aaaxxxx,llll.ll,a,yyyyy.yy,a,x.x,T,x.x,M,x.x,N*hh
///     $GPIMA,ARGO,OH1234,4807.038,N,01131.000,E,90.0,T,85.5,M,12.5,N*3D
///
/// Empty keeps the last position.
class IMA : public TableDecoder<IMA> {
 public:
  IMA();
  IMA(const IMA&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const IMA& operator=(const IMA& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<IMA>& Fields();

  std::string VesselName;               ///< vessel name
  std::string CallSign;                 ///< radio call sign
  LATLONG Position;                     ///< latitude and longitude
  double HeadingDegreesTrue = 0.0;      ///< heading, degrees true
  double HeadingDegreesMagnetic = 0.0;  ///< heading, degrees magnetic
  double SpeedKnots = 0.0;              ///< speed, knots
};
