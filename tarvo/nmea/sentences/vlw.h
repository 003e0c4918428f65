#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// VLW: distance travelled through water.
///
///     $--VLW,x.x,N,x.x,N*hh
///     $VWVLW,7803.2,N,0.00,N*42
class VLW : public TableDecoder<VLW> {
 public:
  VLW();
  VLW(const VLW&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const VLW& operator=(const VLW& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<VLW>& Fields();

  double TotalDistance = 0.0;  ///< total distance run through the water, nautical miles
  double TripDistance = 0.0;   ///< distance run since reset, nautical miles
};
