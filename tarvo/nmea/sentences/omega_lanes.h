#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// The lane numbers of one Omega station pair.
/// Field numbers count from the record's first field in the OLN sentence.
class OMEGA_LANES : public TableRecord<OMEGA_LANES> {
 public:
  static constexpr int kFieldCount = 3;  ///< how many fields the record takes

  OMEGA_LANES() { Empty(); }
  OMEGA_LANES(const OMEGA_LANES&) = default;             ///< copies every member
  OMEGA_LANES& operator=(const OMEGA_LANES&) = default;  ///< copies every member

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<OMEGA_LANES>& Fields();

  std::string StationPair;  ///< the two stations' letters
  int FirstLane = 0;        ///< lane number of the first station
  int SecondLane = 0;       ///< lane number of the second station
};
