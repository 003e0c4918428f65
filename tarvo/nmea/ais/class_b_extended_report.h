#pragma once

#include <optional>
#include <string>

#include "tarvo/nmea/ais/class_b_motion.h"

namespace tarvo::nmea::ais {

/// Type 19: a class B vessel's extended position report, with its name, type and size.
///
///     !AIVDM,1,1,,B,C5N3SRgPEnJGEBT>NhWAwwo862PaLELTBJ:V00000000S0D:R220,0*0B
class ClassBExtendedReport : public TabledMessage<ClassBExtendedReport>, public ClassBMotion {
 public:
  static constexpr std::size_t kShortest = 312;
  static constexpr std::size_t kLongest = 312;
  static const BitFieldTable<ClassBExtendedReport>& Fields();
  std::string PlainEnglish() const override;

  int Regional = 0;
  std::string ShipName;
  int ShipType = 0;
  int ToBow = 0;
  int ToStern = 0;
  int ToPort = 0;
  int ToStarboard = 0;
  int PositionFixType = 0;
  bool Raim = false;
  bool Dte = true;
  bool Assigned = false;
};

}  // namespace tarvo::nmea::ais
