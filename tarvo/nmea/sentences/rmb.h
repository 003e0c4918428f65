#pragma once

#include <string>

#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/table_decoder.h"

/// RMB: recommended minimum navigation information towards the destination waypoint. A
/// sentence without a checksum is refused.
///
///     $--RMB,A,x.x,a,c--c,c--c,llll.ll,a,yyyyy.yy,a,x.x,x.x,x.x,A*hh
///     $GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20
///
/// The sentence carries the origin before the destination. Empty keeps the destination's
/// position.
class RMB : public TableDecoder<RMB> {
 public:
  RMB();
  RMB(const RMB&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const RMB& operator=(const RMB& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<RMB>& Fields();

  _NMEA0183_BOOLEAN Status = NMEA_UNKNOWN;  ///< A (True): data valid; V (False): warning, not valid
  double TrackError = 0.0;                  ///< nautical miles
  _leftright SteerDirection = LR_UNKNOWN;   ///< L or R: the way to steer to come back to the track
  std::string DestinationID;                ///< destination waypoint identifier
  std::string OriginID;                     ///< origin waypoint identifier
  LATLONG DestinationPosition;              ///< latitude and longitude of the destination waypoint
  double DestinationRange = 0.0;            ///< nautical miles
  double DestinationBearing = 0.0;          ///< degrees true
  double ClosingSpeed = 0.0;                ///< knots
  /// A (True) when arrived: inside the arrival circle or past the perpendicular.
  _NMEA0183_BOOLEAN ArrivalStatus = NMEA_UNKNOWN;
};
