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
  OSD(const OSD&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const OSD& operator=(const OSD& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<OSD>& Fields();

  double ShipHeading = 0.0;                        ///< heading, degrees true
  _NMEA0183_BOOLEAN HeadingStatus = NMEA_UNKNOWN;  ///< True (A) when the heading is valid
  double ShipCourse = 0.0;                         ///< course, degrees true
  REFERENCE CourseRef = REFERENCE_UNKNOWN;         ///< reference system of the course
  double ShipSpeed = 0.0;                          ///< speed, in SpeedUnits
  REFERENCE SpeedRef = REFERENCE_UNKNOWN;          ///< reference system of the speed
  double ShipSet = 0.0;                            ///< vessel set, degrees true
  double ShipDrift = 0.0;                          ///< vessel drift, in SpeedUnits
  std::string SpeedUnits;                          ///< K km/h, N knots, S statute miles per hour
};
