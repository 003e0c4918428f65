#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// ASD: autopilot system data, taken without content.
///
///     $--ASD,...*hh
///     $GPASD,*6D
///
/// Every sentence is taken, whatever its fields or checksum; written back it is the header
/// alone.
class ASD : public TableDecoder<ASD> {
 public:
  ASD();

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<ASD>& Fields();
};
