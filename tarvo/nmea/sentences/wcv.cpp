/*
 * Puts the closing speed in field 1, its unit N next and the waypoint name in field 3.
 */
#include "tarvo/nmea/sentences/wcv.h"

using namespace tarvo::nmea;

WCV::WCV() : TableDecoder("WCV") {
  Empty();
}

const FieldTable<WCV>& WCV::Fields() {
  static const FieldTable<WCV> table{
      DoubleField(&WCV::ClosingSpeed, 1, "ClosingSpeed"),
      FixedText("N"),
      TextField(&WCV::WaypointName, 3, "WaypointName"),
  };
  return table;
}
