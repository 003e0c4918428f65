#pragma once

#include "tarvo/nmea/core/table_decoder.h"

// STN: multiple data identifier.
//
//   $--STN,xx*hh
//   $GPSTN,3*41
class STN : public TableDecoder<STN> {
 public:
  STN();
  STN(const STN&) = default;
  const STN& operator=(const STN& other) { return AssignMembers(other); }

  static const tarvo::nmea::FieldTable<STN>& Fields();

  int TalkerIdNumber = 0;
};
