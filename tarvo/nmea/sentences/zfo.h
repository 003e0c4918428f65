#pragma once

#include "tarvo/nmea/sentences/waypoint_time_text.h"

/// ZFO: UTC and the time elapsed from the origin waypoint.
///
///     $--ZFO,hhmmss.ss,hhmmss.ss,c--c*hh
///     $GPZFO,123519,003000,WPT1*04
class ZFO : public tarvo::nmea::WaypointTimeTextDecoder {
 public:
  ZFO();
  ZFO(const ZFO&) = default;  ///< copies every member
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const ZFO& operator=(const ZFO& other) {
    AssignMembers(other);
    return *this;
  }
};
