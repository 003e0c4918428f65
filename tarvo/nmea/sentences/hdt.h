#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// HDT: true heading.
///
///     $--HDT,x.x,T*hh
///     $HEHDT,274.07,T*19
class HDT : public TableDecoder<HDT> {
 public:
  HDT();
  HDT(const HDT&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const HDT& operator=(const HDT& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<HDT>& Fields();

  double TrueHeading = 0.0;  ///< heading, degrees true
};
