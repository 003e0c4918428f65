/*
 * Decodes an elevation followed by a constant "D", which has no member to hold it, and words the
 * result.
 */
#include "tarvo/nmea/sentences/tep.h"

#include "tarvo/nmea/core/value_words.h"

using namespace tarvo::nmea;

TEP::TEP() : TableDecoder("TEP") {
  Empty();
}

const FieldTable<TEP>& TEP::Fields() {
  static const FieldTable<TEP> table{
      DoubleField(&TEP::ElevationDegrees, 1, "ElevationDegrees"),
      FixedText("D"),
  };
  return table;
}

// The width of six pads short values: 5.5 is printed as "5.50" with two extra spaces before it.
std::string TEP::PlainEnglish() const {
  return WordsIfPresent(
      IsFieldGiven(*this, 1), "TRANSIT satellite predicted elevation is not available.",
      "TRANSIT satellite predicted elevation is %6.2lf degrees.", ElevationDegrees);
}
