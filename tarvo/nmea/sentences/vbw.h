#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// VBW: dual ground and water speed.
///
///     $--VBW,x.x,x.x,A,x.x,x.x,A*hh
///     $VWVBW,12.3,0.07,A,11.78,0.12,A*79
class VBW : public TableDecoder<VBW> {
 public:
  VBW();
  VBW(const VBW&) = default;
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const VBW& operator=(const VBW& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<VBW>& Fields();

  double WaterAlong = 0.0;
  double WaterAcross = 0.0;
  _NMEA0183_BOOLEAN WaterStatus = NMEA_UNKNOWN;
  double GroundAlong = 0.0;
  double GroundAcross = 0.0;
  _NMEA0183_BOOLEAN GroundStatus = NMEA_UNKNOWN;
};
