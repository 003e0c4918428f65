#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// One satellite in view, as one group of four fields of a GSV sentence: number, elevation
/// (degrees), azimuth (degrees true) and signal-to-noise ratio (dB, -1 when the receiver does
/// not track it and leaves the field empty).
class SATELLITE_INFO : public TableRecord<SATELLITE_INFO> {
 public:
  static constexpr int kFieldCount = 4;

  SATELLITE_INFO() { Empty(); }
  SATELLITE_INFO(const SATELLITE_INFO&) = default;
  SATELLITE_INFO& operator=(const SATELLITE_INFO&) = default;
  ~SATELLITE_INFO() override = default;

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<SATELLITE_INFO>& Fields();
  /// Nothing to write: every member holds what Empty leaves, and no field of the group held
  /// text when it was read (an absent group reads so).
  bool IsEmpty() const;

  int Number = 0;
  int Elevation = 0;
  int Azimuth = 0;
  int SignalToNoise = -1;
};
