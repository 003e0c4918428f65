#pragma once

#include <optional>

#include "tarvo/nmea/ais/class_b_motion.h"

namespace tarvo::nmea::ais {

/// Type 18: a class B vessel's position report.
///
///     !AIVDM,1,1,,A,B52K>;h00Fc>jpUlNV@ikwpUoP06,0*4C
class ClassBPositionReport : public TabledMessage<ClassBPositionReport>, public ClassBMotion {
 public:
  static constexpr std::size_t kShortest = 168;
  static constexpr std::size_t kLongest = 168;
  static const BitFieldTable<ClassBPositionReport>& Fields();
  std::string PlainEnglish() const override;

  int Regional = 0;
  bool CarrierSense = false;  ///< 1: a carrier-sense (CS) unit, 0: a SOTDMA unit
  bool Display = false;
  bool Dsc = false;
  bool Band = false;
  bool Message22 = false;
  bool Assigned = false;
  bool Raim = false;
  int Radio = 0;
};

}  // namespace tarvo::nmea::ais
