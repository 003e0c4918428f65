/*
 * Lays out the bits that are this report's own, 139 to 307, behind the shared class B motion rows,
 * and words the decoded values as one English sentence.
 */
#include "tarvo/nmea/ais/class_b_extended_report.h"

#include "tarvo/nmea/ais/ais_texts.h"
#include "tarvo/nmea/ais/message_text.h"

namespace tarvo::nmea::ais {

const BitFieldTable<ClassBExtendedReport>& ClassBExtendedReport::Fields() {
  using R = ClassBExtendedReport;
  // Each row starts where the one before ends: the name's 20 six-bit characters fill bits 143 to
  // 262, so the ship type starts at 263.
  static const BitFieldTable<R> table = ClassBMotionFields<R>({
      Unsigned("regional", 139, 4, &R::Regional),
      Text("shipname", 143, 20, &R::ShipName),
      Unsigned("shiptype", 263, 8, &R::ShipType),
      Unsigned("to_bow", 271, 9, &R::ToBow),
      Unsigned("to_stern", 280, 9, &R::ToStern),
      Unsigned("to_port", 289, 6, &R::ToPort),
      Unsigned("to_starboard", 295, 6, &R::ToStarboard),
      Unsigned("epfd", 301, 4, &R::PositionFixType),
      Flag("raim", 305, &R::Raim),
      Flag("dte", 306, &R::Dte),
      Flag("assigned", 307, &R::Assigned),
  });
  return table;
}

std::string ClassBExtendedReport::PlainEnglish() const {
  std::string text = "Class B vessel " + std::to_string(Mmsi) + QuotedName(ShipName);
  // The second comma closes the type off from the position that follows; type 0 adds neither.
  if (ShipType != 0) text += std::string(", ") + ShipTypeText(ShipType) + ",";
  return text + " at " + PositionText(Latitude, Longitude) + MotionText(Speed, Course, Heading) +
         SizeText(ToBow, ToStern, ToPort, ToStarboard);
}

}  // namespace tarvo::nmea::ais
