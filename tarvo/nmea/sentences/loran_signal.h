#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// The signal of one Loran-C station: signal to noise ratio and envelope to cycle discrepancy.
/// Field numbers count from the record's first field in the LCD sentence.
class LORAN_SIGNAL : public TableRecord<LORAN_SIGNAL> {
 public:
  static constexpr int kFieldCount = 2;  ///< how many fields the record takes

  LORAN_SIGNAL() { Empty(); }
  LORAN_SIGNAL(const LORAN_SIGNAL&) = default;             ///< copies every member
  LORAN_SIGNAL& operator=(const LORAN_SIGNAL&) = default;  ///< copies every member

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<LORAN_SIGNAL>& Fields();

  int SignalToNoise = 0;             ///< signal-to-noise ratio
  int EnvelopeCycleDiscrepancy = 0;  ///< envelope-to-cycle discrepancy (ECD)
};
