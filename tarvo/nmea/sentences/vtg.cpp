#include "tarvo/nmea/sentences/vtg.h"

using namespace tarvo::nmea;

VTG::VTG() : TableDecoder("VTG") {
  Empty();
}

const FieldTable<VTG>& VTG::Fields() {
  static const FieldTable<VTG> table{
      DoubleField(&VTG::TrackDegreesTrue, 1, "TrackDegreesTrue"),
      FixedText("T"),
      DoubleField(&VTG::TrackDegreesMagnetic, 3, "TrackDegreesMagnetic"),
      FixedText("M"),
      DoubleField(&VTG::SpeedKnots, 5, "SpeedKnots"),
      FixedText("N"),
      DoubleField(&VTG::SpeedKilometersPerHour, 7, "SpeedKilometersPerHour"),
      FixedText("K"),
  };
  return table;
}
