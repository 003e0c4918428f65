#pragma once

#include <optional>
#include <string>

#include "tarvo/nmea/ais/bit_field.h"

namespace tarvo::nmea::ais {

/// Type 24: a class B vessel's static data, sent as two messages: part A with the name, part B
/// with the type, vendor, call sign and size. The decoder joins the parts of each MMSI, so a
/// message holds what the latest part A and part B of that vessel said.
///
///     !AIVDM,1,1,,A,H42O55i18tMET00000000000000,2*6D            (part A)
///     !AIVDM,1,1,,A,H42O55lti4hhhilD3nink000?050,0*40           (part B)
class ClassBStaticData : public AisMessage {
 public:
  static constexpr std::size_t kShortestPartA = 160;
  static constexpr std::size_t kLongestPartA = 168;
  static constexpr std::size_t kShortestPartB = 168;
  static constexpr std::size_t kLongestPartB = 168;
  static const BitFieldTable<ClassBStaticData>& PartAFields();
  static const BitFieldTable<ClassBStaticData>& PartBFields();
  /// Part B's last 30 bits: the size, or for an auxiliary craft its mother ship's MMSI.
  static const BitFieldTable<ClassBStaticData>& SizeFields();
  static const BitFieldTable<ClassBStaticData>& MothershipFields();

  std::string PlainEnglish() const override;
  /// Takes in the part `bits` hold (their part number already read); the other part's members
  /// stay as they were.
  void ReadPart(const PayloadBits& bits);
  /// An auxiliary craft's MMSI starts with 98.
  bool IsAuxiliaryCraft() const { return Mmsi / 10000000 == 98; }

  int PartNumber = 0;  ///< the part this message brought: 0 is A, 1 is B
  std::string ShipName;
  std::optional<int> ShipType;
  std::string VendorId;
  std::optional<int> Model;
  std::optional<int> Serial;
  std::string CallSign;
  std::optional<int> ToBow;
  std::optional<int> ToStern;
  std::optional<int> ToPort;
  std::optional<int> ToStarboard;
  std::optional<int> MothershipMmsi;

 protected:
  void VisitFields(AisFieldVisitor& visitor) const override;
};

}  // namespace tarvo::nmea::ais
