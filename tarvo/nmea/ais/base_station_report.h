#pragma once

#include <optional>

#include "tarvo/nmea/ais/bit_field.h"

namespace tarvo::nmea::ais {

/// Type 4: a base station's report of UTC and its position; type 11, a station's reply to a
/// request for UTC, has the same fields.
///
///     !AIVDM,1,1,,A,403OviQuMGCqWrRO9>E6fE700@GO,0*4D
class BaseStationReport : public TabledMessage<BaseStationReport> {
 public:
  static constexpr std::size_t kShortest = 168;
  static constexpr std::size_t kLongest = 168;
  static const BitFieldTable<BaseStationReport>& Fields();
  std::string PlainEnglish() const override;

  std::optional<int> Year;  ///< UTC; each part empty when the station did not know it
  std::optional<int> Month;
  std::optional<int> Day;
  std::optional<int> Hour;
  std::optional<int> Minute;
  std::optional<int> Second;
  bool Accuracy = false;
  std::optional<double> Longitude;
  std::optional<double> Latitude;
  int PositionFixType = 0;  ///< the electronic position-fixing device
  bool Raim = false;
  int Radio = 0;
};

}  // namespace tarvo::nmea::ais
