/*
 * Decodes the magnetic heading of HDM and words it in English.
 */
#include "tarvo/nmea/sentences/hdm.h"

#include "tarvo/nmea/core/value_words.h"

using namespace tarvo::nmea;

HDM::HDM() : TableDecoder("HDM") {
  Empty();
}

const FieldTable<HDM>& HDM::Fields() {
  // The fixed "M" stands in field 2 and has no member behind it.
  static const FieldTable<HDM> table{
      DoubleField(&HDM::MagneticHeading, 1, "MagneticHeading"),
      FixedText("M"),
  };
  return table;
}

// Field presence decides the wording, so a sent heading of 0 is still reported.
std::string HDM::PlainEnglish() const {
  return "The Magnetic heading is " + WordsIfPresent(IsFieldGiven(*this, 1), "not available.",
                                                     "%6.2lf degrees.", MagneticHeading);
}
