#pragma once

#include <optional>

#include "tarvo/nmea/ais/bit_field.h"

namespace tarvo::nmea::ais {

/// Type 27: a class A vessel's long-range position report (for satellite reception), in
/// tenths of a minute and whole knots and degrees.
///
///     !AIVDM,1,1,,A,KCQ9r=hrFUnH7P00,0*41
class LongRangeReport : public TabledMessage<LongRangeReport> {
 public:
  /// 96 bits; some units send a slot's worth more.
  static constexpr std::size_t kShortest = 96;
  static constexpr std::size_t kLongest = 168;
  static const BitFieldTable<LongRangeReport>& Fields();
  std::string PlainEnglish() const override;

  bool Accuracy = false;
  bool Raim = false;
  int Status = 15;
  std::optional<double> Longitude;
  std::optional<double> Latitude;
  std::optional<double> Speed;   ///< knots
  std::optional<double> Course;  ///< degrees
  bool NotCurrentFix = false;    ///< 1: the position is not from the current fix
};

}  // namespace tarvo::nmea::ais
