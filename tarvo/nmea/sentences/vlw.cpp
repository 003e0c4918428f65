/*
 * Puts the total distance in field 1 and the trip distance in field 3, each followed by its N.
 */
#include "tarvo/nmea/sentences/vlw.h"

using namespace tarvo::nmea;

VLW::VLW() : TableDecoder("VLW") {
  Empty();
}

const FieldTable<VLW>& VLW::Fields() {
  static const FieldTable<VLW> table{
      DoubleField(&VLW::TotalDistance, 1, "TotalDistance"),
      FixedText("N"),
      DoubleField(&VLW::TripDistance, 3, "TripDistance"),
      FixedText("N"),
  };
  return table;
}
