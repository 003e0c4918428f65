#pragma once

#include "tarvo/nmea/sentences/waypoint_time_text.h"

/// ZTG: UTC and the time to go to the destination waypoint.
///
///     $--ZTG,hhmmss.ss,hhmmss.ss,c--c*hh
///     $GPZTG,123519,011500,WPT5*1C
class ZTG : public tarvo::nmea::WaypointTimeTextDecoder {
 public:
  ZTG();
  ZTG(const ZTG&) = default;  ///< copies every member
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const ZTG& operator=(const ZTG& other) {
    AssignMembers(other);
    return *this;
  }
};
