#pragma once

#include <array>

#include "tarvo/nmea/core/table_decoder.h"
#include "tarvo/nmea/sentences/frequency_mode.h"

/// SFI: scanning frequency information.
///
///     $--SFI,x.x,x.x,xxxxxx,c,...,xxxxxx,c*hh
///     $GPSFI,1,1,156800,d,156300,s*57
///
/// A sentence carries up to six frequency pairs. The pairs it carries fill the records in
/// order and the rest are emptied; pairs beyond six are ignored. All six are written.
class SFI : public TableDecoder<SFI> {
 public:
  SFI();
  SFI(const SFI&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const SFI& operator=(const SFI& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<SFI>& Fields();

  double TotalMessages = 0.0;                 ///< how many SFI sentences the list takes
  double MessageNumber = 0.0;                 ///< which of them this sentence is, from 1
  std::array<FREQUENCY_MODE, 6> Frequencies;  ///< the scanned frequencies and their modes
};
