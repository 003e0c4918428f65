#pragma once

#include "tarvo/nmea/sentences/waypoint_distance.h"

/// WDC: distance to a waypoint along the great circle.
///
///     $--WDC,x.x,N,c--c*hh
///     $GPWDC,12.3,N,WP4*08
class WDC : public tarvo::nmea::WaypointDistance<WDC> {
 public:
  WDC();
  WDC(const WDC&) = default;  ///< copies every member
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const WDC& operator=(const WDC& other) { return AssignMembers(other); }
};
