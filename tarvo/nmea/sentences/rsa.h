#pragma once

#include "tarvo/nmea/core/table_decoder.h"

// RSA: rudder sensor angle.
//
//   $--RSA,x.x,A,x.x,A*hh
//   $IIRSA,10.5,A,,V*4D
class RSA : public TableDecoder<RSA> {
 public:
  RSA();
  RSA(const RSA&) = default;
  const RSA& operator=(const RSA& other) { return AssignMembers(other); }

  static const tarvo::nmea::FieldTable<RSA>& Fields();

  double StarboardAngle = 0.0;
  _NMEA0183_BOOLEAN StarboardStatus = NMEA_UNKNOWN;
  double PortAngle = 0.0;
  _NMEA0183_BOOLEAN PortStatus = NMEA_UNKNOWN;
};
