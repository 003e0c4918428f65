#pragma once

#include "tarvo/nmea/core/table_decoder.h"

// VWE: wind track efficiency.
//
//   $--VWE,x.x*hh
//   $IIVWE,87*67
//
// The efficiency is a whole percentage.
class VWE : public TableDecoder<VWE> {
 public:
  VWE();
  VWE(const VWE&) = default;
  const VWE& operator=(const VWE& other) { return AssignMembers(other); }

  static const tarvo::nmea::FieldTable<VWE>& Fields();

  int Efficiency = 0;
};
