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
  /// The fewest payload bits the message is decoded from.
  static constexpr std::size_t kShortestPartA = 160;
  /// The most payload bits it is decoded from; a longer payload is refused.
  static constexpr std::size_t kLongestPartA = 168;
  /// The fewest payload bits the message is decoded from.
  static constexpr std::size_t kShortestPartB = 168;
  /// The most payload bits it is decoded from; a longer payload is refused.
  static constexpr std::size_t kLongestPartB = 168;
  /// The first part's bit table: the ship name.
  static const BitFieldTable<ClassBStaticData>& PartAFields();
  /// The second part's bit table up to the size: ship type, vendor, model, serial and call sign.
  static const BitFieldTable<ClassBStaticData>& PartBFields();
  /// Part B's last 30 bits: the size, or for an auxiliary craft its mother ship's MMSI.
  static const BitFieldTable<ClassBStaticData>& SizeFields();
  /// The second part's last 30 bits for an auxiliary craft: its mother ship's MMSI.
  static const BitFieldTable<ClassBStaticData>& MothershipFields();

  std::string PlainEnglish() const override;
  /// Takes in the part `bits` hold (their part number already read); the other part's members
  /// stay as they were.
  void ReadPart(const PayloadBits& bits);
  /// An auxiliary craft's MMSI starts with 98.
  bool IsAuxiliaryCraft() const { return Mmsi / 10000000 == 98; }

  int PartNumber = 0;              ///< the part this message brought: 0 is A, 1 is B
  std::string ShipName;            ///< the vessel name, up to 20 characters
  std::optional<int> ShipType;     ///< ship and cargo type; 0 is "not available"
  std::string VendorId;            ///< manufacturer's ID, three characters
  std::optional<int> Model;        ///< the unit's model code
  std::optional<int> Serial;       ///< the unit's serial number
  std::string CallSign;            ///< the radio call sign, up to 7 characters
  std::optional<int> ToBow;        ///< metres from the position reference point to the bow
  std::optional<int> ToStern;      ///< metres from the position reference point to the stern
  std::optional<int> ToPort;       ///< metres from the position reference point to port
  std::optional<int> ToStarboard;  ///< metres from the position reference point to starboard
  /// An auxiliary craft's mother ship's MMSI, in place of the size.
  std::optional<int> MothershipMmsi;

 protected:
  /// Shows the members of this type, in bit order.
  void VisitFields(AisFieldVisitor& visitor) const override;
};

}  // namespace tarvo::nmea::ais
