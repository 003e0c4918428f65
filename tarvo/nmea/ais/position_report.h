#pragma once

#include <optional>

#include "tarvo/nmea/ais/bit_field.h"

namespace tarvo::nmea::ais {

/// Types 1, 2 and 3: a class A vessel's position report.
///
///     !AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A
class PositionReport : public TabledMessage<PositionReport> {
 public:
  /// 168 bits; taken from the end of the RAIM flag (the radio state may be cut short) to a
  /// slot and a half (some transmitters pad).
  static constexpr std::size_t kShortest = 149;
  /// The most payload bits it is decoded from; a longer payload is refused.
  static constexpr std::size_t kLongest = 256;
  /// The bit table the message is read and visited by.
  static const BitFieldTable<PositionReport>& Fields();
  std::string PlainEnglish() const override;

  int Status = 15;                   ///< navigational status; 15 is "not defined"
  std::optional<double> Turn;        ///< degrees per minute, + to starboard
  std::optional<int> TurnIndicator;  ///< the raw rate-of-turn indicator, -127 to 127
  std::optional<double> Speed;       ///< knots over ground; 102.2 means 102.2 or more
  bool Accuracy = false;             ///< 1: better than 10 m
  std::optional<double> Longitude;   ///< degrees, east positive
  std::optional<double> Latitude;    ///< degrees, north positive
  std::optional<double> Course;      ///< degrees over ground, 0 to 359.9
  std::optional<int> Heading;        ///< true heading, degrees, 0 to 359
  int Second = 60;                   ///< the UTC second of the report; 60 and up: none
  int Maneuver = 0;   ///< manoeuvre indicator: 0 not available, 1 not engaged, 2 engaged
  bool Raim = false;  ///< 1: RAIM (receiver autonomous integrity monitoring) in use
  int Radio = 0;      ///< the communication state bits
};

}  // namespace tarvo::nmea::ais
