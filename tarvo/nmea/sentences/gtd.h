#pragma once

#include <array>
#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// GTD: geographic location in time differences.
///
///     $--GTD,x.x,x.x,x.x,x.x,x.x*hh
///     $GPGTD,13000.1,27000.25,42000.3,,*76
///
/// The time differences are kept as the text sent, so they are written back unchanged.
class GTD : public TableDecoder<GTD> {
 public:
  GTD();
  GTD(const GTD&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const GTD& operator=(const GTD& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<GTD>& Fields();

  /// Up to five Loran-C time differences, microseconds, as sent.
  std::array<std::string, 5> TimeDifferences;
};
