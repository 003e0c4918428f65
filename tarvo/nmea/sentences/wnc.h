#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// WNC: distance from one waypoint to another, in nautical miles and kilometres.
///
///     $--WNC,x.x,N,x.x,K,c--c,c--c*hh
///     $GPWNC,200.00,N,370.40,K,WP2,WP1*49
class WNC : public TableDecoder<WNC> {
 public:
  WNC();
  WNC(const WNC&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const WNC& operator=(const WNC& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<WNC>& Fields();

  double DistanceNM = 0.0;    ///< distance between the waypoints, nautical miles
  double DistanceKM = 0.0;    ///< distance between the waypoints, kilometres
  std::string DestinationID;  ///< destination waypoint identifier
  std::string OriginID;       ///< origin waypoint identifier
};
