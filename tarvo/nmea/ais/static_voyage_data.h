#pragma once

#include <optional>
#include <string>

#include "tarvo/nmea/ais/bit_field.h"

namespace tarvo::nmea::ais {

/// Type 5: a class A vessel's static and voyage-related data, usually in two fragments.
///
///     !AIVDM,2,1,3,B,55P5TL01VIaAL@7WKO@mBplU@<PDhh000000001S;AJ::4A80?4i@E53,0*3E
///     !AIVDM,2,2,3,B,1@0000000000000,2*55
class StaticVoyageData : public TabledMessage<StaticVoyageData> {
 public:
  /// 424 bits; some transmitters leave off the last two.
  static constexpr std::size_t kShortest = 420;
  /// The most payload bits it is decoded from; a longer payload is refused.
  static constexpr std::size_t kLongest = 426;
  /// The bit table the message is read and visited by.
  static const BitFieldTable<StaticVoyageData>& Fields();
  std::string PlainEnglish() const override;

  int AisVersion = 0;      ///< AIS version: 0 ITU-R M.1371-1, 1 M.1371-3, 2 M.1371-5 and later
  std::optional<int> Imo;  ///< IMO ship number
  std::string CallSign;    ///< the radio call sign, up to 7 characters
  std::string ShipName;    ///< the vessel name, up to 20 characters
  int ShipType = 0;        ///< ship and cargo type; 0 is "not available"
  int ToBow = 0;           ///< metres from the position reference point
  int ToStern = 0;         ///< metres from the position reference point to the stern
  int ToPort = 0;          ///< metres from the position reference point to port
  int ToStarboard = 0;     ///< metres from the position reference point to starboard
  /// The electronic position-fixing device: 1 GPS, 2 GLONASS, 3 combined, ..., 0 undefined.
  int PositionFixType = 0;
  std::optional<int> Month;       ///< the estimated time of arrival, UTC: month, 1 to 12
  std::optional<int> Day;         ///< ETA day, 1 to 31
  std::optional<int> Hour;        ///< ETA hour, 0 to 23
  std::optional<int> Minute;      ///< ETA minute, 0 to 59
  std::optional<double> Draught;  ///< metres, 0.1 to 25.5; 25.5 means 25.5 or more
  std::string Destination;        ///< destination, up to 20 characters
  bool Dte = true;                ///< 1: no data terminal ready
};

}  // namespace tarvo::nmea::ais
