#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// HDG: heading with deviation and variation.
///
///     $--HDG,x.x,x.x,a,x.x,a*hh
///     $HCHDG,98.3,0.0,E,12.6,W*57
class HDG : public TableDecoder<HDG> {
 public:
  HDG();
  HDG(const HDG&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const HDG& operator=(const HDG& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<HDG>& Fields();

  double SensorHeading = 0.0;      ///< magnetic sensor heading, degrees
  double MagneticDeviation = 0.0;  ///< magnetic deviation, degrees; which way in DeviationDirection
  _eastwest DeviationDirection = EW_UNKNOWN;  ///< E or W: the side the deviation lies
  double MagneticVariation = 0.0;  ///< magnetic variation, degrees; which way in VariationDirection
  _eastwest VariationDirection = EW_UNKNOWN;  ///< E or W: the side the magnetic variation lies
};
