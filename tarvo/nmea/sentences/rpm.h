#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// RPM: revolutions.
///
///     $--RPM,a,x,x.x,x.x,A*hh
///     $IIRPM,E,1,2418.2,10.5,A*5F
class RPM : public TableDecoder<RPM> {
 public:
  RPM();
  RPM(const RPM&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const RPM& operator=(const RPM& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<RPM>& Fields();

  std::string Source;         ///< S (shaft) or E (engine)
  int SourceNumber = 0;       ///< shaft or engine number, 0 for a single one or the centre line
  double Revolutions = 0.0;   ///< speed, revolutions per minute; negative is counter-clockwise
  double PitchPercent = 0.0;  ///< propeller pitch, percent of the maximum; negative is astern
  _NMEA0183_BOOLEAN Status = NMEA_UNKNOWN;  ///< A (True): data valid; V (False): warning, not valid
};
