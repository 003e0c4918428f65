#pragma once

#include <optional>
#include <string>

#include "tarvo/nmea/ais/bit_field.h"

namespace tarvo::nmea::ais {

/// Type 5: a class A vessel's static and voyage-related data, usually in two fragments.
///
///     !AIVDM,2,1,3,B,55P5TL01VIaAL@7WKO@mBplU@<PDhh000000001S;AJ::4A80?4i@E53,0*3E
///     !AIVDM,2,2,3,B,1@0000000000000,2*55
class StaticVoyageData : public TabledMessage<StaticVoyageData> {
 public:
  /// 424 bits; some transmitters leave off the last two.
  static constexpr std::size_t kShortest = 420;
  static constexpr std::size_t kLongest = 426;
  static const BitFieldTable<StaticVoyageData>& Fields();
  std::string PlainEnglish() const override;

  int AisVersion = 0;
  std::optional<int> Imo;
  std::string CallSign;
  std::string ShipName;
  int ShipType = 0;  ///< ship and cargo type; 0 is "not available"
  int ToBow = 0;     ///< metres from the position reference point
  int ToStern = 0;
  int ToPort = 0;
  int ToStarboard = 0;
  int PositionFixType = 0;
  std::optional<int> Month;  ///< the estimated time of arrival, UTC
  std::optional<int> Day;
  std::optional<int> Hour;
  std::optional<int> Minute;
  std::optional<double> Draught;  ///< metres
  std::string Destination;
  bool Dte = true;  ///< 1: no data terminal ready
};

}  // namespace tarvo::nmea::ais
