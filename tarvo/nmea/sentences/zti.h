#pragma once

#include "tarvo/nmea/sentences/waypoint_event.h"

/// ZTI: UTC and the time interval to a waypoint.
///
///     $--ZTI,hhmmss.ss,hhmmss.ss,c--c*hh
///     $GPZTI,123519,013000,WPT4*14
class ZTI : public tarvo::nmea::WaypointEventDecoder {
 public:
  ZTI();
  ZTI(const ZTI&) = default;  ///< copies every member
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const ZTI& operator=(const ZTI& other) {
    AssignMembers(other);
    return *this;
  }
};
