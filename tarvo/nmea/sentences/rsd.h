#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"
#include "tarvo/nmea/sentences/radar_origin.h"

/// RSD: radar system data.
///
///     $--RSD,x.x,x.x,x.x,x.x,x.x,x.x,x.x,x.x,x.x,x.x,x.x,a,a*hh
///     $RARSD,0.00,0.00,0.5,45.0,1.0,90.0,2.0,180.0,3.2,123.4,6.0,N,N*50
///
/// Display rotation: "C" 1 course up, "H" 2 head up, "N" 3 north up, judged by the first
/// character of its field.
class RSD : public TableDecoder<RSD> {
 public:
  RSD();
  RSD(const RSD&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const RSD& operator=(const RSD& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<RSD>& Fields();

  RADAR_ORIGIN FirstOrigin;    ///< first origin: its markers and position
  RADAR_ORIGIN SecondOrigin;   ///< second origin: its markers and position
  double CursorRange = 0.0;    ///< cursor range from own ship, in RangeUnits
  double CursorBearing = 0.0;  ///< cursor bearing, degrees clockwise from 0
  double RangeScale = 0.0;     ///< range scale in use, in RangeUnits
  std::string RangeUnits;      ///< K kilometres, N nautical miles, S statute miles
  /// Display rotation, as its letter's code: C course up, H head up, N north up.
  int DisplayRotation = 0;
};
