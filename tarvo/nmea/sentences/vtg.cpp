/*
 * Lays out track and ground speed as a field table and words them as English. PlainEnglish asks
 * for presence by field number, so its 1, 3, 5 and 7 must match the rows in Fields.
 */
#include "tarvo/nmea/sentences/vtg.h"

#include "tarvo/nmea/core/appended_field.h"
#include "tarvo/nmea/core/gnss_words.h"
#include "tarvo/nmea/core/value_words.h"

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
  // An absent field gets its own wording, so a 0.0 in its member is not told as a real value. The
  // last piece carries the full stop.
  std::string text =
      WordsIfPresent(IsFieldGiven(*this, 1), "True track made good not available",
                     "Track made good %lf degrees true", TrackDegreesTrue) +
      WordsIfPresent(IsFieldGiven(*this, 3), ", magnetic track not available",
                     ", %lf degrees magnetic", TrackDegreesMagnetic) +
      WordsIfPresent(IsFieldGiven(*this, 5), ", speed in knots not available", ", speed %lf knots",
                     SpeedKnots) +
      WordsIfPresent(IsFieldGiven(*this, 7), ", speed in kilometers per hour not available.",
                     ", %lf kilometers per hour.", SpeedKilometersPerHour);
  // The mode is optional and is dereferenced only when it holds a value; otherwise the text ends
  // after the speeds.
  if (ModeIndicator) text += " Mode: " + ModeIndicatorWords(*ModeIndicator) + ".";
  return text;
}
