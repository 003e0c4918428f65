#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// One measurement of an XDR sentence: kind, value, units and the transducer's name.
/// Field numbers count from the record's first field in the XDR sentence.
class TRANSDUCER_READING : public TableRecord<TRANSDUCER_READING> {
 public:
  static constexpr int kFieldCount = 4;

  TRANSDUCER_READING() { Empty(); }
  TRANSDUCER_READING(const TRANSDUCER_READING&) = default;
  TRANSDUCER_READING& operator=(const TRANSDUCER_READING&) = default;

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<TRANSDUCER_READING>& Fields();

  TRANSDUCER_TYPE Kind = TRANSDUCER_UNKNOWN;
  double Measurement = 0.0;
  std::string Units;
  std::string SensorID;
};
