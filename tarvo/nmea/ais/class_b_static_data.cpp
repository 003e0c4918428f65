/*
 * Reads and words class B static data, which arrives in two parts but lives in one object. The
 * part number and MMSI must be set before a part is read, because they choose the bit tables. Each
 * read writes just the rows of its own part, so what the other part brought stays, and both the
 * visitor and the English text draw on the two together.
 */
#include "tarvo/nmea/ais/class_b_static_data.h"

#include "tarvo/nmea/ais/ais_texts.h"
#include "tarvo/nmea/ais/message_text.h"

namespace tarvo::nmea::ais {

using R = ClassBStaticData;

const BitFieldTable<R>& ClassBStaticData::PartAFields() {
  static const BitFieldTable<R> table{
      Text("shipname", 40, 20, &R::ShipName),
  };
  return table;
}

const BitFieldTable<R>& ClassBStaticData::PartBFields() {
  static const BitFieldTable<R> table{
      Unsigned("shiptype", 40, 8, &R::ShipType), Text("vendorid", 48, 3, &R::VendorId),
      Unsigned("model", 66, 4, &R::Model),       Unsigned("serial", 70, 20, &R::Serial),
      Text("callsign", 90, 7, &R::CallSign),
  };
  return table;
}

// Covers the same bits, from 132 on, as the mother ship's MMSI; a message is read by one of the
// two tables, never both.
const BitFieldTable<R>& ClassBStaticData::SizeFields() {
  static const BitFieldTable<R> table{
      Unsigned("to_bow", 132, 9, &R::ToBow),
      Unsigned("to_stern", 141, 9, &R::ToStern),
      Unsigned("to_port", 150, 6, &R::ToPort),
      Unsigned("to_starboard", 156, 6, &R::ToStarboard),
  };
  return table;
}

const BitFieldTable<R>& ClassBStaticData::MothershipFields() {
  static const BitFieldTable<R> table{
      Unsigned("mothership_mmsi", 132, 30, &R::MothershipMmsi),
  };
  return table;
}

// Part number 0 selects part A and any other value part B, so the caller has to rule out 2 and 3
// first.
void ClassBStaticData::ReadPart(const PayloadBits& bits) {
  if (PartNumber == 0) return ReadRows(PartAFields(), bits, *this);
  ReadRows(PartBFields(), bits, *this);
  // The choice rests on the MMSI: 982345678 / 10000000 is 98, so its bits 132 to 161 are one
  // 30-bit number instead of four distances.
  ReadRows(IsAuxiliaryCraft() ? MothershipFields() : SizeFields(), bits, *this);
}

void ClassBStaticData::VisitFields(AisFieldVisitor& visitor) const {
  visitor.Integer("partno", PartNumber);
  VisitRows(PartAFields(), *this, visitor);
  VisitRows(PartBFields(), *this, visitor);
  VisitRows(SizeFields(), *this, visitor);
  VisitRows(MothershipFields(), *this, visitor);
}

std::string ClassBStaticData::PlainEnglish() const {
  std::string text = "Class B vessel " + std::to_string(Mmsi) + QuotedName(ShipName);
  if (!CallSign.empty()) text += ", call sign " + CallSign;
  if (ShipType && *ShipType != 0) text += std::string(", ") + ShipTypeText(*ShipType);
  // All four distances come from the same table, so they are missing together until a part B with
  // a size has been read.
  if (ToBow && ToStern && ToPort && ToStarboard)
    text += SizeText(*ToBow, *ToStern, *ToPort, *ToStarboard);
  if (MothershipMmsi) text += ", tender of " + std::to_string(*MothershipMmsi);
  return text + (PartNumber == 0 ? " (static data part A)" : " (static data part B)");
}

}  // namespace tarvo::nmea::ais
