#pragma once

#include <optional>
#include <string>

#include "tarvo/nmea/ais/bit_field.h"

namespace tarvo::nmea::ais {

/// Type 21: an aid to navigation (a buoy, a light, a beacon; real or virtual).
///
///     !AIVDM,2,1,5,B,E1mg=5J1T4W0h97aRh6ba84<h2d;W:Te=eLvH50```q,0*46
///     !AIVDM,2,2,5,B,:D44QDlp0C1DU00,2*36
class AidToNavigationReport : public TabledMessage<AidToNavigationReport> {
 public:
  /// 272 bits and up to 96 more that carry the rest of a long name.
  static constexpr std::size_t kShortest = 272;
  /// The most payload bits it is decoded from; a longer payload is refused.
  static constexpr std::size_t kLongest = 368;
  /// The bit table the message is read and visited by.
  static const BitFieldTable<AidToNavigationReport>& Fields();
  std::string PlainEnglish() const override;
  /// Appends the name extension that follows the fixed fields.
  void ReadNameExtension(const PayloadBits& bits);

  int AidType = 0;        ///< type of aid: 0 not given, 1 to 15 fixed aids, 16 to 31 floating aids
  std::string Name;       ///< with its extension
  bool Accuracy = false;  ///< 1: position accuracy better than 10 m (DGNSS); 0: worse
  std::optional<double> Longitude;  ///< degrees, east positive
  std::optional<double> Latitude;   ///< degrees, north positive
  int ToBow = 0;                    ///< metres from the position reference point to the bow
  int ToStern = 0;                  ///< metres from the position reference point to the stern
  int ToPort = 0;                   ///< metres from the position reference point to port
  int ToStarboard = 0;              ///< metres from the position reference point to starboard
  /// The electronic position-fixing device: 1 GPS, 2 GLONASS, 3 combined, ..., 0 undefined.
  int PositionFixType = 0;
  int Second = 60;           ///< the UTC second of the report; 60 and up: none
  bool OffPosition = false;  ///< 1: a floating aid is off its charted position
  int Regional = 0;          ///< bits reserved for regional applications
  bool Raim = false;         ///< 1: RAIM (receiver autonomous integrity monitoring) in use
  bool VirtualAid = false;   ///< 1: a virtual aid, sent for a place with no physical aid
  bool Assigned = false;     ///< 1: the station works in assigned mode
};

}  // namespace tarvo::nmea::ais
