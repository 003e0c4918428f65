#pragma once

#include "tarvo/nmea/sentences/waypoint_event.h"

/// ZWP: UTC and the time of passing a waypoint.
///
///     $--ZWP,hhmmss.ss,hhmmss.ss,c--c*hh
///     $GPZWP,123519,120000,WPT1*0A
class ZWP : public tarvo::nmea::WaypointEventDecoder {
 public:
  ZWP();
  ZWP(const ZWP&) = default;  ///< copies every member
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const ZWP& operator=(const ZWP& other) {
    AssignMembers(other);
    return *this;
  }
};
