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
  /// The fewest payload bits the message is decoded from.
  static constexpr std::size_t kShortest = 312;
  /// The most payload bits it is decoded from; a longer payload is refused.
  static constexpr std::size_t kLongest = 312;
  /// The bit table the message is read and visited by.
  static const BitFieldTable<ClassBExtendedReport>& Fields();
  std::string PlainEnglish() const override;

  int Regional = 0;      ///< bits reserved for regional applications
  std::string ShipName;  ///< the vessel name, up to 20 characters
  int ShipType = 0;      ///< ship and cargo type; 0 is "not available"
  int ToBow = 0;         ///< metres from the position reference point to the bow
  int ToStern = 0;       ///< metres from the position reference point to the stern
  int ToPort = 0;        ///< metres from the position reference point to port
  int ToStarboard = 0;   ///< metres from the position reference point to starboard
  /// The electronic position-fixing device: 1 GPS, 2 GLONASS, 3 combined, ..., 0 undefined.
  int PositionFixType = 0;
  bool Raim = false;      ///< 1: RAIM (receiver autonomous integrity monitoring) in use
  bool Dte = true;        ///< 1: no data terminal ready
  bool Assigned = false;  ///< 1: the station works in assigned mode
};

}  // namespace tarvo::nmea::ais
