#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// STN: multiple data identifier.
///
///     $--STN,xx*hh
///     $GPSTN,3*41
class STN : public TableDecoder<STN> {
 public:
  STN();
  STN(const STN&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const STN& operator=(const STN& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<STN>& Fields();

  int TalkerIdNumber = 0;  ///< multiple data ID: the talker's number, 00 to 99
};
