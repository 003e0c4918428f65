#pragma once

#include "tarvo/nmea/sentences/origin_destination_bearing.h"

/// BWW: bearing from one waypoint to another (the layout of BOD).
///
///     $--BWW,x.x,T,x.x,M,c--c,c--c*hh
///     $GPBWW,045.0,T,050.2,M,WP2,WP1*49
class BWW : public tarvo::nmea::OriginDestinationBearing<BWW> {
 public:
  BWW();
  BWW(const BWW&) = default;  ///< copies every member
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const BWW& operator=(const BWW& other) { return AssignMembers(other); }
};
