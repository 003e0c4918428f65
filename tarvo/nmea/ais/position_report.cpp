/*
 * Lays out a class A position report as a table of bit ranges bound to members, and builds an
 * English sentence from those members.
 */
#include "tarvo/nmea/ais/position_report.h"

#include "tarvo/nmea/ais/ais_texts.h"
#include "tarvo/nmea/ais/message_text.h"

namespace tarvo::nmea::ais {

const BitFieldTable<PositionReport>& PositionReport::Fields() {
  using R = PositionReport;
  // Both turn rows read the eight bits at 42, one as a rate and one raw, where -128 is out of
  // range. Raw speed 1022 is 102.2 knots. Radio begins at bit 149, just where a payload of
  // kShortest bits ends.
  static const BitFieldTable<R> table{
      Unsigned("status", 38, 4, &R::Status),
      TurnRate("turn", 42, &R::Turn),
      Signed("turn_indicator", 42, 8, {-127, 127}, &R::TurnIndicator),
      Scaled("speed", 50, 10, 10, {0, 1022}, &R::Speed),
      Flag("accuracy", 60, &R::Accuracy),
      Degrees("lon", 61, 28, 600000, 180, &R::Longitude),
      Degrees("lat", 89, 27, 600000, 90, &R::Latitude),
      Scaled("course", 116, 12, 10, {0, 3599}, &R::Course),
      Unsigned("heading", 128, 9, {0, 359}, &R::Heading),
      Unsigned("second", 137, 6, &R::Second),
      Unsigned("maneuver", 143, 2, &R::Maneuver),
      Flag("raim", 148, &R::Raim),
      Unsigned("radio", 149, 19, &R::Radio),
  };
  return table;
}

std::string PositionReport::PlainEnglish() const {
  std::string text = "Class A vessel " + std::to_string(Mmsi);
  // Status 15 is "not defined", so the sentence then goes straight from the MMSI to the position.
  if (Status != 15) text += std::string(" ") + NavigationalStatusText(Status);
  return text + " at " + PositionText(Latitude, Longitude) + MotionText(Speed, Course, Heading);
}

}  // namespace tarvo::nmea::ais
