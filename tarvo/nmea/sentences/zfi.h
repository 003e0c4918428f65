#pragma once

#include "tarvo/nmea/sentences/waypoint_event.h"

/// ZFI: UTC and time from the fix at a waypoint.
///
///     $--ZFI,hhmmss.ss,hhmmss.ss,c--c*hh
///     $GPZFI,123519,003000,WPT1*02
class ZFI : public tarvo::nmea::WaypointEventDecoder {
 public:
  ZFI();
  ZFI(const ZFI&) = default;  ///< copies every member
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const ZFI& operator=(const ZFI& other) {
    AssignMembers(other);
    return *this;
  }
};
