#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// ROT: rate of turn.
///
///     $--ROT,x.x,A*hh
///     $HEROT,-12.5,A*30
///
/// The rate is in degrees per minute, negative when the bow turns to port.
class ROT : public TableDecoder<ROT> {
 public:
  ROT();
  ROT(const ROT&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const ROT& operator=(const ROT& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<ROT>& Fields();

  double TurnRate = 0.0;  ///< rate of turn, degrees per minute; negative turns to port
  _NMEA0183_BOOLEAN Status = NMEA_UNKNOWN;  ///< A (True): data valid; V (False): warning, not valid
};
