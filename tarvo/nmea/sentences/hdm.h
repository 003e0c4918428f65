#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// HDM: magnetic heading.
///
///     $--HDM,x.x,M*hh
///     $HCHDM,238.5,M*25
class HDM : public TableDecoder<HDM> {
 public:
  HDM();
  HDM(const HDM&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const HDM& operator=(const HDM& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<HDM>& Fields();

  double MagneticHeading = 0.0;  ///< heading, degrees magnetic
};
