#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// VBW: dual ground and water speed.
///
///     $--VBW,x.x,x.x,A,x.x,x.x,A*hh
///     $VWVBW,12.3,0.07,A,11.78,0.12,A*79
class VBW : public TableDecoder<VBW> {
 public:
  VBW();
  VBW(const VBW&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const VBW& operator=(const VBW& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<VBW>& Fields();

  double WaterAlong = 0.0;   ///< longitudinal water speed, knots; negative is astern
  double WaterAcross = 0.0;  ///< transverse water speed, knots; negative is to port
  _NMEA0183_BOOLEAN WaterStatus = NMEA_UNKNOWN;  ///< True (A) when the water speeds are valid
  double GroundAlong = 0.0;   ///< longitudinal ground speed, knots; negative is astern
  double GroundAcross = 0.0;  ///< transverse ground speed, knots; negative is to port
  _NMEA0183_BOOLEAN GroundStatus = NMEA_UNKNOWN;  ///< True (A) when the ground speeds are valid
};
