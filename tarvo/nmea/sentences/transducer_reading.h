#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// One measurement of an XDR sentence: kind, value, units and the transducer's name.
/// Field numbers count from the record's first field in the XDR sentence.
class TRANSDUCER_READING : public TableRecord<TRANSDUCER_READING> {
 public:
  static constexpr int kFieldCount = 4;  ///< how many fields the record takes

  TRANSDUCER_READING() { Empty(); }
  TRANSDUCER_READING(const TRANSDUCER_READING&) = default;             ///< copies every member
  TRANSDUCER_READING& operator=(const TRANSDUCER_READING&) = default;  ///< copies every member

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<TRANSDUCER_READING>& Fields();

  /// Type of transducer: temperature, angle, pressure, and so on.
  TRANSDUCER_TYPE Kind = TRANSDUCER_UNKNOWN;
  double Measurement = 0.0;  ///< the measured value, in Units
  /// Unit of the measurement, a letter such as C (Celsius), D (degrees) or B (bars).
  std::string Units;
  std::string SensorID;  ///< name of the transducer
};
