#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// VDR: set and drift.
///
///     $--VDR,x.x,T,x.x,M,x.x,N*hh
///     $IIVDR,10.1,T,12.3,M,1.2,N*3A
class VDR : public TableDecoder<VDR> {
 public:
  VDR();
  VDR(const VDR&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const VDR& operator=(const VDR& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<VDR>& Fields();

  double SetTrue = 0.0;      ///< direction of the current, degrees true
  double SetMagnetic = 0.0;  ///< direction of the current, degrees magnetic
  double Drift = 0.0;        ///< current speed, knots
};
