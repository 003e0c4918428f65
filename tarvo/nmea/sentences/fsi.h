#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// FSI: frequency set information.
///
///     $--FSI,xxxxxx,xxxxxx,c,x*hh
///     $GPFSI,156800,156300,d,5*11
class FSI : public TableDecoder<FSI> {
 public:
  FSI();
  FSI(const FSI&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const FSI& operator=(const FSI& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<FSI>& Fields();

  /// Transmitting frequency, in the sentence's units (kHz times ten, or channel).
  double TransmitFrequency = 0.0;
  double ReceiveFrequency = 0.0;            ///< receiving frequency, in the same units
  COMMUNICATIONS_MODE Mode = COMM_UNKNOWN;  ///< communications mode
  short PowerLevel = 0;                     ///< power level, 0 (standby) to 9 (highest)
};
