#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// XTE: measured cross-track error. Empty keeps the two status flags.
///
///     $--XTE,A,A,x.x,a,N*hh
///     $GPXTE,A,A,0.67,L,N*6F
class XTE : public TableDecoder<XTE> {
 public:
  XTE();
  XTE(const XTE&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const XTE& operator=(const XTE& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<XTE>& Fields();

  /// False (V) for a Loran-C blink or signal-to-noise warning.
  _NMEA0183_BOOLEAN BlinkStatus = NMEA_UNKNOWN;
  _NMEA0183_BOOLEAN CycleLockStatus = NMEA_UNKNOWN;  ///< False (V) for a Loran-C cycle lock warning
  double TrackErrorSize = 0.0;  ///< magnitude of the cross-track error, in TrackErrorUnits
  _leftright SteerDirection = LR_UNKNOWN;  ///< L or R: the way to steer to come back to the track
  std::string TrackErrorUnits;             ///< N for nautical miles
};
