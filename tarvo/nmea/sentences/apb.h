#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// APB: autopilot sentence B, cross-track error and the bearings to steer by.
///
///     $--APB,A,A,x.x,a,N,A,A,x.x,a,c--c,x.x,a,x.x,a*hh
///     $GPAPB,A,A,0.10,R,N,V,V,011,M,DEST,011,M,011,M*3C
///
/// Empty resets the cross-track error, the arrival flags and the destination only; the
/// status flags, bearings and heading keep their values.
class APB : public TableDecoder<APB> {
 public:
  APB();
  APB(const APB&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const APB& operator=(const APB& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<APB>& Fields();

  _NMEA0183_BOOLEAN BlinkStatus = NMEA_UNKNOWN;      ///< NMEA_FALSE: blink or SNR warning
  _NMEA0183_BOOLEAN CycleLockStatus = NMEA_UNKNOWN;  ///< NMEA_FALSE: cycle lock warning
  double TrackErrorSize = 0.0;                       ///< cross-track error, in TrackErrorUnits
  _leftright SteerDirection = LR_UNKNOWN;  ///< L or R: the way to steer to come back to the track
  std::string TrackErrorUnits;             ///< unit of the cross-track error, N for nautical miles
  /// True (A) when the arrival circle has been entered.
  _NMEA0183_BOOLEAN CircleEntered = NMEA_UNKNOWN;
  /// True (A) when the perpendicular at the waypoint has been passed.
  _NMEA0183_BOOLEAN PerpendicularCrossed = NMEA_UNKNOWN;
  double OriginBearing = 0.0;    ///< bearing from origin to destination, degrees
  std::string OriginBearingRef;  ///< M (magnetic) or T (true) for OriginBearing
  std::string DestinationID;     ///< destination waypoint identifier
  double PositionBearing = 0.0;  ///< bearing from the present position to the destination, degrees
  std::string PositionBearingRef;  ///< M (magnetic) or T (true) for PositionBearing
  double SteerHeading = 0.0;       ///< heading to steer to the destination, degrees
  std::string SteerHeadingRef;     ///< M (magnetic) or T (true) for SteerHeading
};
