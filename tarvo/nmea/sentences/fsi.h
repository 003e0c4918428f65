#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// FSI: frequency set information.
///
///     $--FSI,xxxxxx,xxxxxx,c,x*hh
///     $GPFSI,156800,156300,d,5*11
class FSI : public TableDecoder<FSI> {
 public:
  FSI();
  FSI(const FSI&) = default;
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const FSI& operator=(const FSI& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<FSI>& Fields();

  double TransmitFrequency = 0.0;
  double ReceiveFrequency = 0.0;
  COMMUNICATIONS_MODE Mode = COMM_UNKNOWN;
  short PowerLevel = 0;
};
