#pragma once

#include <optional>

#include "tarvo/nmea/ais/bit_field.h"

namespace tarvo::nmea::ais {

/// Type 9: a search-and-rescue aircraft's position report.
///
///     !AIVDM,1,1,,B,91b55wi;hbOS@OdQAC062Ch2089h,0*30
class SarAircraftReport : public TabledMessage<SarAircraftReport> {
 public:
  /// The fewest payload bits the message is decoded from.
  static constexpr std::size_t kShortest = 168;
  /// The most payload bits it is decoded from; a longer payload is refused.
  static constexpr std::size_t kLongest = 168;
  /// The bit table the message is read and visited by.
  static const BitFieldTable<SarAircraftReport>& Fields();
  std::string PlainEnglish() const override;

  std::optional<int> Altitude;      ///< metres; 4094 means 4094 or higher
  std::optional<double> Speed;      ///< knots; 1022 means 1022 or more
  bool Accuracy = false;            ///< 1: position accuracy better than 10 m (DGNSS); 0: worse
  std::optional<double> Longitude;  ///< degrees, east positive
  std::optional<double> Latitude;   ///< degrees, north positive
  std::optional<double> Course;     ///< course over ground, degrees, 0 to 359.9
  int Second = 60;                  ///< the UTC second of the report; 60 and up: none
  int Regional = 0;                 ///< bits reserved for regional applications
  bool Dte = true;                  ///< 1: no data terminal ready
  bool Assigned = false;            ///< 1: the station works in assigned mode
  bool Raim = false;                ///< 1: RAIM (receiver autonomous integrity monitoring) in use
  int Radio = 0;                    ///< the communication state bits
};

}  // namespace tarvo::nmea::ais
