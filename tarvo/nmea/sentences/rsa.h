#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// RSA: rudder sensor angle.
///
///     $--RSA,x.x,A,x.x,A*hh
///     $IIRSA,10.5,A,,V*4D
class RSA : public TableDecoder<RSA> {
 public:
  RSA();
  RSA(const RSA&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const RSA& operator=(const RSA& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<RSA>& Fields();

  /// Starboard (or single) rudder angle, degrees; negative turns to port.
  double StarboardAngle = 0.0;
  /// True (A) when the starboard rudder angle is valid.
  _NMEA0183_BOOLEAN StarboardStatus = NMEA_UNKNOWN;
  double PortAngle = 0.0;  ///< port rudder angle, degrees; negative turns to port
  _NMEA0183_BOOLEAN PortStatus = NMEA_UNKNOWN;  ///< True (A) when the port rudder angle is valid
};
