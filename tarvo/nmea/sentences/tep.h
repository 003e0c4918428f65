#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// TEP: Transit satellite predicted elevation.
///
///     $--TEP,x.x,D*hh
///     $GPTEP,5.5,D*3C
class TEP : public TableDecoder<TEP> {
 public:
  TEP();
  TEP(const TEP&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const TEP& operator=(const TEP& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<TEP>& Fields();

  double ElevationDegrees = 0.0;  ///< elevation of the satellite, degrees
};
