#pragma once

#include <optional>

#include "tarvo/nmea/ais/bit_field.h"

namespace tarvo::nmea::ais {

/// Type 9: a search-and-rescue aircraft's position report.
///
///     !AIVDM,1,1,,B,91b55wi;hbOS@OdQAC062Ch2089h,0*30
class SarAircraftReport : public TabledMessage<SarAircraftReport> {
 public:
  static constexpr std::size_t kShortest = 168;
  static constexpr std::size_t kLongest = 168;
  static const BitFieldTable<SarAircraftReport>& Fields();
  std::string PlainEnglish() const override;

  std::optional<int> Altitude;  ///< metres; 4094 means 4094 or higher
  std::optional<double> Speed;  ///< knots; 1022 means 1022 or more
  bool Accuracy = false;
  std::optional<double> Longitude;
  std::optional<double> Latitude;
  std::optional<double> Course;
  int Second = 60;
  int Regional = 0;
  bool Dte = true;
  bool Assigned = false;
  bool Raim = false;
  int Radio = 0;
};

}  // namespace tarvo::nmea::ais
