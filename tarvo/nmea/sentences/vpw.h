#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// VPW: speed measured parallel to the wind.
///
///     $--VPW,x.x,N,x.x,M*hh
///     $IIVPW,4.5,N,2.3,M*52
class VPW : public TableDecoder<VPW> {
 public:
  VPW();
  VPW(const VPW&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const VPW& operator=(const VPW& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<VPW>& Fields();

  double SpeedKnots = 0.0;  ///< speed, knots
  double SpeedMps = 0.0;    ///< speed parallel to the wind, metres per second
};
