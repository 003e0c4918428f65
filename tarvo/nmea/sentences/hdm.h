#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

// HDM: magnetic heading.
//
//   $--HDM,x.x,M*hh
//   $HCHDM,238.5,M*25
class HDM : public TableDecoder<HDM> {
 public:
  HDM();
  HDM(const HDM&) = default;
  const HDM& operator=(const HDM& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  static const tarvo::nmea::FieldTable<HDM>& Fields();

  double MagneticHeading = 0.0;
};
