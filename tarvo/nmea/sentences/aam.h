#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// AAM: waypoint arrival alarm.
///
///     $--AAM,A,A,x.x,N,c--c*hh
///     $GPAAM,A,A,0.10,N,WPTNME*32
class AAM : public TableDecoder<AAM> {
 public:
  AAM();
  AAM(const AAM&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const AAM& operator=(const AAM& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<AAM>& Fields();

  /// True (A) when the arrival circle has been entered.
  _NMEA0183_BOOLEAN CircleEntered = NMEA_UNKNOWN;
  /// True (A) when the perpendicular at the waypoint has been passed.
  _NMEA0183_BOOLEAN PerpendicularCrossed = NMEA_UNKNOWN;
  double ArrivalRadius = 0.0;   ///< nautical miles
  std::string ArrivalWaypoint;  ///< identifier of the waypoint arrived at
};
