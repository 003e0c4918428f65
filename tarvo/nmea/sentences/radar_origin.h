#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// One radar origin with its markers, as the RSD sentence carries two.
/// Field numbers count from the record's first field in the RSD sentence.
class RADAR_ORIGIN : public TableRecord<RADAR_ORIGIN> {
 public:
  static constexpr int kFieldCount = 4;  ///< how many fields the record takes

  RADAR_ORIGIN() { Empty(); }
  RADAR_ORIGIN(const RADAR_ORIGIN&) = default;             ///< copies every member
  RADAR_ORIGIN& operator=(const RADAR_ORIGIN&) = default;  ///< copies every member

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<RADAR_ORIGIN>& Fields();

  double Range = 0.0;          ///< variable range marker range, in the display's range units
  double Bearing = 0.0;        ///< electronic bearing line bearing, degrees from own ship
  double MarkerRange = 0.0;    ///< origin's range from own ship, in the range units
  double MarkerBearing = 0.0;  ///< origin's bearing from own ship, degrees
};
