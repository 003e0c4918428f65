#pragma once

#include "tarvo/nmea/sentences/waypoint_event.h"

/// ZTA: UTC and the time of arrival at a waypoint.
///
///     $--ZTA,hhmmss.ss,hhmmss.ss,c--c*hh
///     $GPZTA,123519,140500,WPT2*18
class ZTA : public tarvo::nmea::WaypointEventDecoder {
 public:
  ZTA();
  ZTA(const ZTA&) = default;  ///< copies every member
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const ZTA& operator=(const ZTA& other) {
    AssignMembers(other);
    return *this;
  }
};
