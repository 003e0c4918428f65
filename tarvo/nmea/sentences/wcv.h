#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// WCV: waypoint closure velocity, the speed at which the waypoint comes nearer.
///
///     $--WCV,x.x,N,c--c*hh
///     $GPWCV,6.5,N,WP3*2E
class WCV : public TableDecoder<WCV> {
 public:
  WCV();
  WCV(const WCV&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const WCV& operator=(const WCV& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<WCV>& Fields();

  double ClosingSpeed = 0.0;  ///< velocity component towards the waypoint, knots
  std::string WaypointName;   ///< waypoint identifier
};
