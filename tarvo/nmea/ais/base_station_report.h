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
  /// The fewest payload bits the message is decoded from.
  static constexpr std::size_t kShortest = 168;
  /// The most payload bits it is decoded from; a longer payload is refused.
  static constexpr std::size_t kLongest = 168;
  /// The bit table the message is read and visited by.
  static const BitFieldTable<BaseStationReport>& Fields();
  std::string PlainEnglish() const override;

  std::optional<int> Year;          ///< UTC; each part empty when the station did not know it
  std::optional<int> Month;         ///< UTC month, 1 to 12
  std::optional<int> Day;           ///< UTC day, 1 to 31
  std::optional<int> Hour;          ///< UTC hour, 0 to 23
  std::optional<int> Minute;        ///< UTC minute, 0 to 59
  std::optional<int> Second;        ///< UTC second, 0 to 59
  bool Accuracy = false;            ///< 1: position accuracy better than 10 m (DGNSS); 0: worse
  std::optional<double> Longitude;  ///< degrees, east positive
  std::optional<double> Latitude;   ///< degrees, north positive
  int PositionFixType = 0;          ///< the electronic position-fixing device
  bool Raim = false;                ///< 1: RAIM (receiver autonomous integrity monitoring) in use
  int Radio = 0;                    ///< the communication state bits
};

}  // namespace tarvo::nmea::ais
