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
  XTE(const XTE&) = default;
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const XTE& operator=(const XTE& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<XTE>& Fields();

  _NMEA0183_BOOLEAN BlinkStatus = NMEA_UNKNOWN;
  _NMEA0183_BOOLEAN CycleLockStatus = NMEA_UNKNOWN;
  double TrackErrorSize = 0.0;
  _leftright SteerDirection = LR_UNKNOWN;
  std::string TrackErrorUnits;
};
