/*
 * The position starts at field 1 and spans four fields, which puts the waypoint name at 5.
 */
#include "tarvo/nmea/sentences/wpl.h"

using namespace tarvo::nmea;

WPL::WPL() : TableDecoder("WPL") {
  Empty();
}

const FieldTable<WPL>& WPL::Fields() {
  static const FieldTable<WPL> table{
      PositionField(&WPL::Position, 1, "Position"),
      TextField(&WPL::WaypointName, 5, "WaypointName"),
  };
  return table;
}
