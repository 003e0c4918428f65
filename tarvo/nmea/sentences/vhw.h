#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// VHW: water speed and heading.
///
///     $--VHW,x.x,T,x.x,M,x.x,N,x.x,K*hh
///     $VWVHW,245.1,T,245.1,M,0.5,N,0.9,K*58
class VHW : public TableDecoder<VHW> {
 public:
  VHW();
  VHW(const VHW&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const VHW& operator=(const VHW& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<VHW>& Fields();

  double TrueHeading = 0.0;             ///< heading, degrees true
  double MagneticHeading = 0.0;         ///< heading, degrees magnetic
  double SpeedKnots = 0.0;              ///< speed, knots
  double SpeedKilometersPerHour = 0.0;  ///< speed through the water, km/h
};
