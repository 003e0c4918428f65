/*
 * Reads the wind's direction and speed, each sent in two forms, and describes the wind with one
 * form of each.
 */
#include "tarvo/nmea/sentences/mwd.h"

#include "tarvo/platform/format.h"

using namespace tarvo::nmea;

MWD::MWD() : TableDecoder("MWD") {
  Empty();
}

const FieldTable<MWD>& MWD::Fields() {
  // The two M letters differ in meaning: the first marks the magnetic direction, the last metres
  // per second.
  static const FieldTable<MWD> table{
      OptionalField(&MWD::DirectionTrueDegrees, 1, "DirectionTrueDegrees"),
      FixedText("T"),
      OptionalField(&MWD::DirectionMagneticDegrees, 3, "DirectionMagneticDegrees"),
      FixedText("M"),
      OptionalField(&MWD::SpeedKnots, 5, "SpeedKnots"),
      FixedText("N"),
      OptionalField(&MWD::SpeedMetersPerSecond, 7, "SpeedMetersPerSecond"),
      FixedText("M"),
  };
  return table;
}

std::string MWD::PlainEnglish() const {
  std::string text = "The wind blows from ";
  // True direction wins over magnetic, and below knots win over metres per second. For
  // 10.1,T,10.1,M,12,N,40,M the text is "The wind blows from 10.1 degrees true at 12.0 knots."
  if (DirectionTrueDegrees)
    text += platform::Format("%.1f degrees true", *DirectionTrueDegrees);
  else if (DirectionMagneticDegrees)
    text += platform::Format("%.1f degrees magnetic", *DirectionMagneticDegrees);
  else
    text += "an unknown direction";
  if (SpeedKnots)
    text += platform::Format(" at %.1f knots", *SpeedKnots);
  else if (SpeedMetersPerSecond)
    text += platform::Format(" at %.1f meters per second", *SpeedMetersPerSecond);
  return text + ".";
}
