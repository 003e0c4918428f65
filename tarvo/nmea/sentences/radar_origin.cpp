/*
 * Lists the four numbers of one radar origin by offset, so the same table serves wherever a
 * sentence places the record.
 */
#include "tarvo/nmea/sentences/radar_origin.h"

using namespace tarvo::nmea;

const FieldTable<RADAR_ORIGIN>& RADAR_ORIGIN::Fields() {
  static const FieldTable<RADAR_ORIGIN> table{
      DoubleField(&RADAR_ORIGIN::Range, 0, "Range"),
      DoubleField(&RADAR_ORIGIN::Bearing, 1, "Bearing"),
      DoubleField(&RADAR_ORIGIN::MarkerRange, 2, "MarkerRange"),
      DoubleField(&RADAR_ORIGIN::MarkerBearing, 3, "MarkerBearing"),
  };
  return table;
}
