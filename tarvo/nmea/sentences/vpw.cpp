/*
 * Puts one speed in two units, knots in field 1 and metres per second in field 3, each read
 * separately.
 */
#include "tarvo/nmea/sentences/vpw.h"

using namespace tarvo::nmea;

VPW::VPW() : TableDecoder("VPW") {
  Empty();
}

const FieldTable<VPW>& VPW::Fields() {
  static const FieldTable<VPW> table{
      DoubleField(&VPW::SpeedKnots, 1, "SpeedKnots"),
      FixedText("N"),
      DoubleField(&VPW::SpeedMps, 3, "SpeedMps"),
      FixedText("M"),
  };
  return table;
}
