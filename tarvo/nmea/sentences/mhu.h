#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// MHU: humidity.
///
///     $--MHU,x.x,x.x,x.x,C*hh
///     $WIMHU,65.0,10.2,12.5,C*15
class MHU : public TableDecoder<MHU> {
 public:
  MHU();
  MHU(const MHU&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const MHU& operator=(const MHU& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<MHU>& Fields();

  double RelativeHumidity = 0.0;  ///< relative humidity, percent
  double AbsoluteHumidity = 0.0;  ///< absolute humidity, percent
  double DewPoint = 0.0;          ///< dew point, degrees Celsius
};
