/*
 * Maps the GST fields to members through one table and words the position errors, then the error
 * ellipse, in English.
 */
#include "tarvo/nmea/sentences/gst.h"

#include "tarvo/nmea/core/value_words.h"
#include "tarvo/platform/format.h"

using namespace tarvo::nmea;

GST::GST() : TableDecoder("GST") {
  Empty();
}

const FieldTable<GST>& GST::Fields() {
  static const FieldTable<GST> table{
      TimeTextField(&GST::UtcText, 1, "UtcText"),
      TimeField(&GST::FixTime, 1, "FixTime"),
      OptionalField(&GST::RangeRms, 2, "RangeRms"),
      OptionalField(&GST::SemiMajorErrorMeters, 3, "SemiMajorErrorMeters"),
      OptionalField(&GST::SemiMinorErrorMeters, 4, "SemiMinorErrorMeters"),
      OptionalField(&GST::SemiMajorOrientationDegrees, 5, "SemiMajorOrientationDegrees"),
      OptionalField(&GST::LatitudeErrorMeters, 6, "LatitudeErrorMeters"),
      OptionalField(&GST::LongitudeErrorMeters, 7, "LongitudeErrorMeters"),
      OptionalField(&GST::AltitudeErrorMeters, 8, "AltitudeErrorMeters"),
  };
  return table;
}

std::string GST::PlainEnglish() const {
  std::string text =
      "At " + ClockTimeWords(IsFieldGiven(*this, 1), FixTime, " UTC") + ", the estimated error was";
  // Each piece ends in a comma, which the code below uses both as a sign that something was added
  // and as the place for the full stop.
  const auto add = [&](const char* what, const std::optional<double>& meters) {
    if (meters) text += platform::Format(" %.3f meters in %s,", *meters, what);
  };
  add("latitude", LatitudeErrorMeters);
  add("longitude", LongitudeErrorMeters);
  add("altitude", AltitudeErrorMeters);
  // The opening ends in "was", so without a final comma none of the three errors was present.
  if (text.back() != ',') return text + " not given.";
  // Errors of 0.023 and 0.020 alone end as "0.023 meters in latitude, 0.020 meters in longitude."
  text.back() = '.';
  // The ellipse needs both axes and the orientation; with one absent the sentence is left out.
  if (SemiMajorErrorMeters && SemiMinorErrorMeters && SemiMajorOrientationDegrees) {
    text += platform::Format(
        " The error ellipse is %.3f by %.3f meters, its long axis at %.1f degrees true.",
        *SemiMajorErrorMeters, *SemiMinorErrorMeters, *SemiMajorOrientationDegrees);
  }
  return text;
}
