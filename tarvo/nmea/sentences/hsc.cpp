/*
 * Decodes the two commanded headings of HSC through one table.
 */
#include "tarvo/nmea/sentences/hsc.h"

using namespace tarvo::nmea;

HSC::HSC() : TableDecoder("HSC") {
  Empty();
}

const FieldTable<HSC>& HSC::Fields() {
  // Rows follow the sentence, true heading first, although the class declares the magnetic one
  // first.
  static const FieldTable<HSC> table{
      DoubleField(&HSC::TrueHeading, 1, "TrueHeading"),
      FixedText("T"),
      DoubleField(&HSC::MagneticHeading, 3, "MagneticHeading"),
      FixedText("M"),
  };
  return table;
}
