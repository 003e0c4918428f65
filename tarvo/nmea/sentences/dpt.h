#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// DPT: depth.
///
///     $--DPT,x.x,x.x*hh
///     $SDDPT,11.0,0.5*62
///
/// The offset is positive from the transducer to the water line, negative to the keel.
class DPT : public TableDecoder<DPT> {
 public:
  DPT();
  DPT(const DPT&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const DPT& operator=(const DPT& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<DPT>& Fields();

  double Depth = 0.0;  ///< water depth below the transducer, metres
  /// Transducer offset, metres: positive to the water line, negative to the keel.
  double TransducerOffset = 0.0;
};
