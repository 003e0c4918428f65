#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// One Decca line of position: zone, reading and master line status.
/// Field numbers count from the record's first field in the DCN sentence.
class DECCA_LINE : public TableRecord<DECCA_LINE> {
 public:
  static constexpr int kFieldCount = 3;  ///< how many fields the record takes

  DECCA_LINE() { Empty(); }
  DECCA_LINE(const DECCA_LINE&) = default;             ///< copies every member
  DECCA_LINE& operator=(const DECCA_LINE&) = default;  ///< copies every member

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<DECCA_LINE>& Fields();

  std::string ZoneId;           ///< zone identifier letter
  double LineOfPosition = 0.0;  ///< line of position, lanes
  /// True (A) when the master line is in use, False (V) when not.
  _NMEA0183_BOOLEAN MasterLineStatus = NMEA_UNKNOWN;
};
