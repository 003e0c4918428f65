#pragma once

#include <optional>
#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// VTG: track made good and speed over ground.
///
///     $--VTG,x.x,T,x.x,M,x.x,N,x.x,K*hh
///     $GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48
///
/// Receivers of NMEA 2.3 and later add a mode letter after the "K".
class VTG : public TableDecoder<VTG> {
 public:
  VTG();
  VTG(const VTG&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const VTG& operator=(const VTG& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<VTG>& Fields();

  double TrackDegreesTrue = 0.0;        ///< track made good, degrees true
  double TrackDegreesMagnetic = 0.0;    ///< track made good, degrees magnetic
  double SpeedKnots = 0.0;              ///< speed, knots
  double SpeedKilometersPerHour = 0.0;  ///< speed over ground, km/h
  /// NMEA 2.3: how the fix was made, "A" autonomous, "D" differential, ... (gnss_words.h).
  std::optional<std::string> ModeIndicator;
};
