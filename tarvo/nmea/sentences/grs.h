#pragma once

#include <array>
#include <optional>
#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// GRS: range residuals of the satellites used in the fix.
///
///     $--GRS,hhmmss.ss,d,x.x,x.x,x.x,x.x,x.x,x.x,x.x,x.x,x.x,x.x,x.x,x.x,h,h*hh
///     $GNGRS,104148.00,1,2.6,2.2,-1.6,-1.1,-1.7,-1.5,5.8,1.7,,,,,1,1*52
///
/// Mode 0: the residuals were used to compute the position of GGA; mode 1: they were computed
/// again after it. Residuals are in meters, in the order of the satellites of GSA; the system
/// and signal ids are the fields NMEA 4.10 added.
class GRS : public TableDecoder<GRS> {
 public:
  GRS();
  GRS(const GRS&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const GRS& operator=(const GRS& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<GRS>& Fields();

  std::string UtcText;          ///< UTC time of day as sent, hhmmss.ss
  platform::TimeValue FixTime;  ///< the UTC time of day of UtcText as a time value
  std::optional<int> Mode;  ///< 0: residuals used to compute the position; 1: recomputed after it
  /// Range residual of each satellite, in the order of GSA, metres.
  std::array<std::optional<double>, 12> ResidualsMeters;
  std::optional<int> SystemId;  ///< GNSS system ID (NMEA 4.10 and later)
  std::optional<int> SignalId;  ///< GNSS signal ID (NMEA 4.10 and later)
};
