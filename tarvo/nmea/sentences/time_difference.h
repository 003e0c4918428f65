#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// One Loran-C time difference and its signal status: "A" 1, "B" 2, "C" 3, "S" 4.
/// Field numbers count from the record's first field in the GLC sentence.
class TIME_DIFFERENCE : public TableRecord<TIME_DIFFERENCE> {
 public:
  static constexpr int kFieldCount = 2;  ///< how many fields the record takes

  TIME_DIFFERENCE() { Empty(); }
  TIME_DIFFERENCE(const TIME_DIFFERENCE&) = default;             ///< copies every member
  TIME_DIFFERENCE& operator=(const TIME_DIFFERENCE&) = default;  ///< copies every member

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<TIME_DIFFERENCE>& Fields();

  double Microseconds = 0.0;  ///< time difference, microseconds
  int SignalStatus = 0;       ///< status of the signal, as its code
};
