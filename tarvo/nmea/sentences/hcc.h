#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

// HCC: compass heading.
//
//   $--HCC,x.x*hh
//   $HCHCC,123.4*45
class HCC : public TableDecoder<HCC> {
 public:
  HCC();
  HCC(const HCC&) = default;
  const HCC& operator=(const HCC& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  static const tarvo::nmea::FieldTable<HCC>& Fields();

  double CompassHeading = 0.0;
};
