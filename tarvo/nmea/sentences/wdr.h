#pragma once

#include "tarvo/nmea/sentences/waypoint_distance.h"

/// WDR: distance to a waypoint along the rhumb line.
///
///     $--WDR,x.x,N,c--c*hh
///     $GPWDR,12.3,N,WP4*19
class WDR : public tarvo::nmea::WaypointDistance<WDR> {
 public:
  WDR();
  WDR(const WDR&) = default;  ///< copies every member
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const WDR& operator=(const WDR& other) { return AssignMembers(other); }
};
