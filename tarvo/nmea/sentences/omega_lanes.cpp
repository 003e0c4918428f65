/*
 * Lists a station pair and its lanes by offset: in Pair2, which starts at 4, SecondLane is field
 * 6.
 */
#include "tarvo/nmea/sentences/omega_lanes.h"

using namespace tarvo::nmea;

const FieldTable<OMEGA_LANES>& OMEGA_LANES::Fields() {
  static const FieldTable<OMEGA_LANES> table{
      TextField(&OMEGA_LANES::StationPair, 0, "StationPair"),
      IntegerField(&OMEGA_LANES::FirstLane, 1, "FirstLane"),
      IntegerField(&OMEGA_LANES::SecondLane, 2, "SecondLane"),
  };
  return table;
}
