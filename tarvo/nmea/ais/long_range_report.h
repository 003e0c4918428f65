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
  /// The most payload bits it is decoded from; a longer payload is refused.
  static constexpr std::size_t kLongest = 168;
  /// The bit table the message is read and visited by.
  static const BitFieldTable<LongRangeReport>& Fields();
  std::string PlainEnglish() const override;

  bool Accuracy = false;            ///< 1: position accuracy better than 10 m (DGNSS); 0: worse
  bool Raim = false;                ///< 1: RAIM (receiver autonomous integrity monitoring) in use
  int Status = 15;                  ///< navigational status; 15 is "not defined"
  std::optional<double> Longitude;  ///< degrees, east positive
  std::optional<double> Latitude;   ///< degrees, north positive
  std::optional<double> Speed;      ///< knots, 0 to 62; 62 means 62 or more
  std::optional<double> Course;     ///< degrees, 0 to 359
  bool NotCurrentFix = false;       ///< 1: the position is not from the current fix
};

}  // namespace tarvo::nmea::ais
