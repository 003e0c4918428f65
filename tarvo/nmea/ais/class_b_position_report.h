#pragma once

#include <optional>

#include "tarvo/nmea/ais/class_b_motion.h"

namespace tarvo::nmea::ais {

/// Type 18: a class B vessel's position report.
///
///     !AIVDM,1,1,,A,B52K>;h00Fc>jpUlNV@ikwpUoP06,0*4C
class ClassBPositionReport : public TabledMessage<ClassBPositionReport>, public ClassBMotion {
 public:
  /// The fewest payload bits the message is decoded from.
  static constexpr std::size_t kShortest = 168;
  /// The most payload bits it is decoded from; a longer payload is refused.
  static constexpr std::size_t kLongest = 168;
  /// The bit table the message is read and visited by.
  static const BitFieldTable<ClassBPositionReport>& Fields();
  std::string PlainEnglish() const override;

  int Regional = 0;           ///< bits reserved for regional applications
  bool CarrierSense = false;  ///< 1: a carrier-sense (CS) unit, 0: a SOTDMA unit
  bool Display = false;       ///< 1: the unit has a display for messages
  bool Dsc = false;           ///< 1: the unit has DSC (digital selective calling)
  bool Band = false;       ///< 1: the unit can use the whole marine band; 0: only the AIS channels
  bool Message22 = false;  ///< 1: the unit takes channel management by message 22
  bool Assigned = false;   ///< 1: the station works in assigned mode
  bool Raim = false;       ///< 1: RAIM (receiver autonomous integrity monitoring) in use
  int Radio = 0;           ///< the communication state bits
};

}  // namespace tarvo::nmea::ais
