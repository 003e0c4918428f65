/*
 * Reads an aid to navigation from its payload bits and words it as one line. The table drives both
 * reading and visiting. ReadNameExtension has to run after ReadFields, which would otherwise
 * overwrite the joined name with its first 20 characters.
 */
#include "tarvo/nmea/ais/aid_to_navigation_report.h"

#include "tarvo/nmea/ais/ais_texts.h"
#include "tarvo/nmea/ais/message_text.h"

namespace tarvo::nmea::ais {

const BitFieldTable<AidToNavigationReport>& AidToNavigationReport::Fields() {
  using R = AidToNavigationReport;
  // Built once, on the first call, and shared by every message; row order is the order a visitor
  // sees. A raw longitude of 181 * 600000 lies beyond the 180-degree limit and leaves Longitude
  // empty.
  static const BitFieldTable<R> table{
      Unsigned("aid_type", 38, 5, &R::AidType),
      Text("name", 43, 20, &R::Name),
      Flag("accuracy", 163, &R::Accuracy),
      Degrees("lon", 164, 28, 600000, 180, &R::Longitude),
      Degrees("lat", 192, 27, 600000, 90, &R::Latitude),
      Unsigned("to_bow", 219, 9, &R::ToBow),
      Unsigned("to_stern", 228, 9, &R::ToStern),
      Unsigned("to_port", 237, 6, &R::ToPort),
      Unsigned("to_starboard", 243, 6, &R::ToStarboard),
      Unsigned("epfd", 249, 4, &R::PositionFixType),
      Unsigned("second", 253, 6, &R::Second),
      Flag("off_position", 259, &R::OffPosition),
      Unsigned("regional", 260, 8, &R::Regional),
      Flag("raim", 268, &R::Raim),
      Flag("virtual_aid", 269, &R::VirtualAid),
      Flag("assigned", 270, &R::Assigned),
  };
  return table;
}

void AidToNavigationReport::ReadNameExtension(const PayloadBits& bits) {
  constexpr std::size_t kNameStart = 43;
  constexpr std::size_t kExtensionStart = 272;
  // A name with an extension fills its 20 characters; one padded with "@" ended there.
  const std::string name = bits.RawText(kNameStart, 20);
  // An extension needs at least one whole six-bit character from bit 272 on. 368 bits give (368 -
  // 272) / 6 = 16 characters; a remainder under six bits is dropped.
  if (bits.Size() < kExtensionStart + 6 || name.find('@') != std::string::npos) return;
  Name = PayloadBits::Trimmed(name +
                              bits.RawText(kExtensionStart, (bits.Size() - kExtensionStart) / 6));
}

std::string AidToNavigationReport::PlainEnglish() const {
  std::string text = "Aid to navigation " + std::to_string(Mmsi) + QuotedName(Name) + ", " +
                     AidTypeText(AidType) + (VirtualAid ? " (virtual)" : "") + ", at " +
                     PositionText(Latitude, Longitude);
  if (OffPosition) text += ", off its position";
  return text;
}

}  // namespace tarvo::nmea::ais
