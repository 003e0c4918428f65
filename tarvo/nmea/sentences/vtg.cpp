#include "tarvo/nmea/sentences/vtg.h"

#include "tarvo/nmea/core/appended_field.h"
#include "tarvo/nmea/core/gnss_words.h"
#include "tarvo/platform/format.h"

using namespace tarvo::nmea;

VTG::VTG() : TableDecoder("VTG") {
  Empty();
}

const FieldTable<VTG>& VTG::Fields() {
  static const FieldTable<VTG> table{
      DoubleField(&VTG::TrackDegreesTrue, 1, "TrackDegreesTrue"),
      FixedText("T"),
      DoubleField(&VTG::TrackDegreesMagnetic, 3, "TrackDegreesMagnetic"),
      FixedText("M"),
      DoubleField(&VTG::SpeedKnots, 5, "SpeedKnots"),
      FixedText("N"),
      DoubleField(&VTG::SpeedKilometersPerHour, 7, "SpeedKilometersPerHour"),
      FixedText("K"),
      AppendedField(&VTG::ModeIndicator, 9, "ModeIndicator"),
  };
  return table;
}

std::string VTG::PlainEnglish() const {
  std::string text = platform::Format(
      "Track made good %lf degrees true, %lf degrees magnetic, speed %lf knots, %lf kilometers "
      "per hour.",
      TrackDegreesTrue, TrackDegreesMagnetic, SpeedKnots, SpeedKilometersPerHour);
  if (ModeIndicator) text += " Mode: " + ModeIndicatorWords(*ModeIndicator) + ".";
  return text;
}
