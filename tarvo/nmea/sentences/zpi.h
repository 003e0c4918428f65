#pragma once

#include "tarvo/nmea/sentences/waypoint_event.h"

/// ZPI: UTC and a waypoint's time of arrival, as planned.
///
///     $--ZPI,hhmmss.ss,hhmmss.ss,c--c*hh
///     $GPZPI,123519,160000,WPT3*12
class ZPI : public tarvo::nmea::WaypointEventDecoder {
 public:
  ZPI();
  ZPI(const ZPI&) = default;  ///< copies every member
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const ZPI& operator=(const ZPI& other) {
    AssignMembers(other);
    return *this;
  }
};
