#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// The lane numbers of one Omega station pair.
/// Field numbers count from the record's first field in the OLN sentence.
class OMEGA_LANES : public TableRecord<OMEGA_LANES> {
 public:
  static constexpr int kFieldCount = 3;

  OMEGA_LANES() { Empty(); }
  OMEGA_LANES(const OMEGA_LANES&) = default;
  OMEGA_LANES& operator=(const OMEGA_LANES&) = default;

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<OMEGA_LANES>& Fields();

  std::string StationPair;
  int FirstLane = 0;
  int SecondLane = 0;
};
