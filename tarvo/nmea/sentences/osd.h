#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// OSD: own ship data.
///
///     $--OSD,x.x,A,x.x,a,x.x,a,x.x,x.x,a*hh
///     $RAOSD,35.1,A,36.0,P,10.2,P,15.3,0.1,N*41
class OSD : public TableDecoder<OSD> {
 public:
  OSD();
  OSD(const OSD&) = default;
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const OSD& operator=(const OSD& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<OSD>& Fields();

  double ShipHeading = 0.0;
  _NMEA0183_BOOLEAN HeadingStatus = NMEA_UNKNOWN;
  double ShipCourse = 0.0;
  REFERENCE CourseRef = REFERENCE_UNKNOWN;
  double ShipSpeed = 0.0;
  REFERENCE SpeedRef = REFERENCE_UNKNOWN;
  double ShipSet = 0.0;
  double ShipDrift = 0.0;
  std::string SpeedUnits;
};
