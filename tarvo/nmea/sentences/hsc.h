#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// HSC: heading steering command.
///
///     $--HSC,x.x,T,x.x,M*hh
///     $GPHSC,40.0,T,39.5,M*5D
///
/// The sentence carries the true heading first.
class HSC : public TableDecoder<HSC> {
 public:
  HSC();
  HSC(const HSC&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const HSC& operator=(const HSC& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<HSC>& Fields();

  double MagneticHeading = 0.0;  ///< commanded heading, degrees magnetic
  double TrueHeading = 0.0;      ///< commanded heading, degrees true
};
