#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// One scanned frequency and its communications mode.
/// Field numbers count from the record's first field in the SFI sentence.
class FREQUENCY_MODE : public TableRecord<FREQUENCY_MODE> {
 public:
  static constexpr int kFieldCount = 2;  ///< how many fields the record takes

  FREQUENCY_MODE() { Empty(); }
  FREQUENCY_MODE(const FREQUENCY_MODE&) = default;             ///< copies every member
  FREQUENCY_MODE& operator=(const FREQUENCY_MODE&) = default;  ///< copies every member

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<FREQUENCY_MODE>& Fields();

  double Frequency = 0.0;  ///< frequency, in the sentence's units (kHz times ten, or channel)
  COMMUNICATIONS_MODE Mode = COMM_UNKNOWN;  ///< communications mode of the frequency
};
