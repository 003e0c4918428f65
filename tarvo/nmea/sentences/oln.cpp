/*
 * Maps the OLN sentence to three OMEGA_LANES records, starting three fields apart because each
 * takes three.
 */
#include "tarvo/nmea/sentences/oln.h"

using namespace tarvo::nmea;

OLN::OLN() : TableDecoder("OLN") {
  Empty();
}

const FieldTable<OLN>& OLN::Fields() {
  static const FieldTable<OLN> table{
      RecordField(&OLN::Pair1, 1, "Pair1"),
      RecordField(&OLN::Pair2, 4, "Pair2"),
      RecordField(&OLN::Pair3, 7, "Pair3"),
  };
  return table;
}
