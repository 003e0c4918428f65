#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// XTR: cross-track error by dead reckoning, in nautical miles.
///
///     $--XTR,x.x,a,N*hh
///     $GPXTR,0.25,R,N*60
class XTR : public TableDecoder<XTR> {
 public:
  XTR();
  XTR(const XTR&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const XTR& operator=(const XTR& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<XTR>& Fields();

  /// Magnitude of the dead-reckoned cross-track error, nautical miles.
  double TrackErrorSize = 0.0;
  _leftright SteerDirection = LR_UNKNOWN;  ///< L or R: the way to steer to come back to the track
};
