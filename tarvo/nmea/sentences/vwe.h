#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// VWE: wind track efficiency.
///
///     $--VWE,x.x*hh
///     $IIVWE,87*67
///
/// The efficiency is a whole percentage.
class VWE : public TableDecoder<VWE> {
 public:
  VWE();
  VWE(const VWE&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const VWE& operator=(const VWE& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<VWE>& Fields();

  int Efficiency = 0;  ///< wind track efficiency, percent
};
