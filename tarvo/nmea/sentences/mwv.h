#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// MWV: wind speed and angle.
///
///     $--MWV,x.x,a,x.x,a,A*hh
///     $WIMWV,214.8,R,0.1,K,A*28
class MWV : public TableDecoder<MWV> {
 public:
  MWV();
  MWV(const MWV&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const MWV& operator=(const MWV& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<MWV>& Fields();

  double WindDirection = 0.0;               ///< wind angle, 0 to 359 degrees
  std::string DirectionRef;                 ///< R (relative to the bow) or T (true)
  double Speed = 0.0;                       ///< wind speed, in SpeedUnit
  std::string SpeedUnit;                    ///< K km/h, M m/s, N knots
  _NMEA0183_BOOLEAN Status = NMEA_UNKNOWN;  ///< A (True): data valid; V (False): warning, not valid
};
