#pragma once

#include "tarvo/nmea/core/table_decoder.h"
#include "tarvo/nmea/sentences/omega_lanes.h"

/// OLN: Omega lane numbers.
///
///     $--OLN,aa,xxx,xxx,aa,xxx,xxx,aa,xxx,xxx*hh
///     $GPOLN,AB,123,456,BC,234,567,CD,345,678*7E
class OLN : public TableDecoder<OLN> {
 public:
  OLN();
  OLN(const OLN&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const OLN& operator=(const OLN& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<OLN>& Fields();

  OMEGA_LANES Pair1;  ///< first Omega station pair and its lanes
  OMEGA_LANES Pair2;  ///< second Omega station pair and its lanes
  OMEGA_LANES Pair3;  ///< third Omega station pair and its lanes
};
