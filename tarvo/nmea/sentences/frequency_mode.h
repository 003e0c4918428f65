#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// One scanned frequency and its communications mode.
/// Field numbers count from the record's first field in the SFI sentence.
class FREQUENCY_MODE : public TableRecord<FREQUENCY_MODE> {
 public:
  static constexpr int kFieldCount = 2;

  FREQUENCY_MODE() { Empty(); }
  FREQUENCY_MODE(const FREQUENCY_MODE&) = default;
  FREQUENCY_MODE& operator=(const FREQUENCY_MODE&) = default;

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<FREQUENCY_MODE>& Fields();

  double Frequency = 0.0;
  COMMUNICATIONS_MODE Mode = COMM_UNKNOWN;
};
