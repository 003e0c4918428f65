/*
 * Adds this report's own rows, mostly one-bit flags, to the shared class B motion rows and puts
 * position and motion into words.
 */
#include "tarvo/nmea/ais/class_b_position_report.h"

#include "tarvo/nmea/ais/message_text.h"

namespace tarvo::nmea::ais {

const BitFieldTable<ClassBPositionReport>& ClassBPositionReport::Fields() {
  using R = ClassBPositionReport;
  // These rows carry on from bit 139, where the motion rows stop, and the last ends at bit 167, so
  // the table covers the whole 168-bit payload.
  static const BitFieldTable<R> table = ClassBMotionFields<R>({
      Unsigned("regional", 139, 2, &R::Regional),
      Flag("cs", 141, &R::CarrierSense),
      Flag("display", 142, &R::Display),
      Flag("dsc", 143, &R::Dsc),
      Flag("band", 144, &R::Band),
      Flag("msg22", 145, &R::Message22),
      Flag("assigned", 146, &R::Assigned),
      Flag("raim", 147, &R::Raim),
      Unsigned("radio", 148, 20, &R::Radio),
  });
  return table;
}

std::string ClassBPositionReport::PlainEnglish() const {
  return "Class B vessel " + std::to_string(Mmsi) + " at " + PositionText(Latitude, Longitude) +
         MotionText(Speed, Course, Heading);
}

}  // namespace tarvo::nmea::ais
