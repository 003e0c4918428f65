#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// One satellite in view, as one group of four fields of a GSV sentence: number, elevation
/// (degrees), azimuth (degrees true) and signal-to-noise ratio (dB, -1 when the receiver does
/// not track it and leaves the field empty).
class SATELLITE_INFO : public TableRecord<SATELLITE_INFO> {
 public:
  static constexpr int kFieldCount = 4;  ///< how many fields the record takes

  SATELLITE_INFO() { Empty(); }
  SATELLITE_INFO(const SATELLITE_INFO&) = default;             ///< copies every member
  SATELLITE_INFO& operator=(const SATELLITE_INFO&) = default;  ///< copies every member
  ~SATELLITE_INFO() override = default;

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<SATELLITE_INFO>& Fields();
  /// Nothing to write: every member holds what Empty leaves, and no field of the group held
  /// text when it was read (an absent group reads so).
  bool IsEmpty() const;

  int Number = 0;          ///< satellite ID (PRN number)
  int Elevation = 0;       ///< elevation, degrees, 90 at the most
  int Azimuth = 0;         ///< azimuth, degrees true, 0 to 359
  int SignalToNoise = -1;  ///< signal-to-noise ratio, dB-Hz 0 to 99; -1 when not tracking
};
