#pragma once

#include "tarvo/nmea/sentences/waypoint_event.h"

/// ZTE: UTC and the time remaining to an event at a waypoint.
///
///     $--ZTE,hhmmss.ss,hhmmss.ss,c--c*hh
///     $GPZTE,123519,002500,WPT2*1B
class ZTE : public tarvo::nmea::WaypointEventDecoder {
 public:
  ZTE();
  ZTE(const ZTE&) = default;  ///< copies every member
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const ZTE& operator=(const ZTE& other) {
    AssignMembers(other);
    return *this;
  }
};
