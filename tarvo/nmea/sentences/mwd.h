#pragma once

#include <optional>
#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// MWD: the direction the wind blows from and its speed.
///
///     $--MWD,x.x,T,x.x,M,x.x,N,x.x,M*hh
///     $WIMWD,10.1,T,10.1,M,12,N,40,M*5D
class MWD : public TableDecoder<MWD> {
 public:
  MWD();
  MWD(const MWD&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const MWD& operator=(const MWD& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<MWD>& Fields();

  std::optional<double> DirectionTrueDegrees;      ///< wind direction, degrees true
  std::optional<double> DirectionMagneticDegrees;  ///< wind direction, degrees magnetic
  std::optional<double> SpeedKnots;                ///< wind speed, knots
  std::optional<double> SpeedMetersPerSecond;      ///< wind speed, metres per second
};
