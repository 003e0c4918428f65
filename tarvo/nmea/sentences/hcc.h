#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// HCC: compass heading.
///
///     $--HCC,x.x*hh
///     $HCHCC,123.4*45
class HCC : public TableDecoder<HCC> {
 public:
  HCC();
  HCC(const HCC&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const HCC& operator=(const HCC& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<HCC>& Fields();

  double CompassHeading = 0.0;  ///< compass heading, degrees
};
