#pragma once

#include <optional>
#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// THS: true heading, with how it was found.
///
///     $--THS,x.x,a*hh
///     $GNTHS,,V*10
///
/// The mode indicator: A autonomous, E estimated (dead reckoning), M manual input,
/// S simulator, V not valid.
class THS : public TableDecoder<THS> {
 public:
  THS();
  THS(const THS&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const THS& operator=(const THS& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<THS>& Fields();

  std::optional<double> TrueHeading;  ///< heading, degrees true
  /// A autonomous, E estimated (dead reckoning), M manual, S simulator, V not valid.
  std::string ModeIndicator;
};
