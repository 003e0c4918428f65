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
  static constexpr std::size_t kLongest = 368;
  static const BitFieldTable<AidToNavigationReport>& Fields();
  std::string PlainEnglish() const override;
  /// Appends the name extension that follows the fixed fields.
  void ReadNameExtension(const PayloadBits& bits);

  int AidType = 0;
  std::string Name;  ///< with its extension
  bool Accuracy = false;
  std::optional<double> Longitude;
  std::optional<double> Latitude;
  int ToBow = 0;
  int ToStern = 0;
  int ToPort = 0;
  int ToStarboard = 0;
  int PositionFixType = 0;
  int Second = 60;
  bool OffPosition = false;
  int Regional = 0;
  bool Raim = false;
  bool VirtualAid = false;
  bool Assigned = false;
};

}  // namespace tarvo::nmea::ais
