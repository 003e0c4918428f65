/*
 * Reads one distance in two units, nautical miles in field 1 and kilometres in field 3, then the
 * destination before the origin.
 */
#include "tarvo/nmea/sentences/wnc.h"

using namespace tarvo::nmea;

WNC::WNC() : TableDecoder("WNC") {
  Empty();
}

const FieldTable<WNC>& WNC::Fields() {
  static const FieldTable<WNC> table{
      DoubleField(&WNC::DistanceNM, 1, "DistanceNM"),     FixedText("N"),
      DoubleField(&WNC::DistanceKM, 3, "DistanceKM"),     FixedText("K"),
      TextField(&WNC::DestinationID, 5, "DestinationID"), TextField(&WNC::OriginID, 6, "OriginID"),
  };
  return table;
}
