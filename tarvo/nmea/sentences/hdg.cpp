/*
 * Decodes HDG through a table of one heading and two magnitude and direction pairs.
 */
#include "tarvo/nmea/sentences/hdg.h"

using namespace tarvo::nmea;

HDG::HDG() : TableDecoder("HDG") {
  Empty();
}

const FieldTable<HDG>& HDG::Fields() {
  // Each magnitude is followed by its side: 12.6 in field 4 means little without the W in field 5.
  static const FieldTable<HDG> table{
      DoubleField(&HDG::SensorHeading, 1, "SensorHeading"),
      DoubleField(&HDG::MagneticDeviation, 2, "MagneticDeviation"),
      LetterField(&HDG::DeviationDirection, 3, "DeviationDirection"),
      DoubleField(&HDG::MagneticVariation, 4, "MagneticVariation"),
      LetterField(&HDG::VariationDirection, 5, "VariationDirection"),
  };
  return table;
}
