/*
 * Lays out heading and water speed as four numbers in the odd fields 1 to 7, each followed by its
 * unit letter. Knots and km/h are read separately, neither computed from the other.
 */
#include "tarvo/nmea/sentences/vhw.h"

using namespace tarvo::nmea;

VHW::VHW() : TableDecoder("VHW") {
  Empty();
}

const FieldTable<VHW>& VHW::Fields() {
  static const FieldTable<VHW> table{
      DoubleField(&VHW::TrueHeading, 1, "TrueHeading"),
      FixedText("T"),
      DoubleField(&VHW::MagneticHeading, 3, "MagneticHeading"),
      FixedText("M"),
      DoubleField(&VHW::SpeedKnots, 5, "SpeedKnots"),
      FixedText("N"),
      DoubleField(&VHW::SpeedKilometersPerHour, 7, "SpeedKilometersPerHour"),
      FixedText("K"),
  };
  return table;
}
