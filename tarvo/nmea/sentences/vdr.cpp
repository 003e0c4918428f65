/*
 * Maps three numbers to fields 1, 3 and 5; the unit letters fill the fields between by their place
 * in the table.
 */
#include "tarvo/nmea/sentences/vdr.h"

using namespace tarvo::nmea;

VDR::VDR() : TableDecoder("VDR") {
  Empty();
}

const FieldTable<VDR>& VDR::Fields() {
  static const FieldTable<VDR> table{
      DoubleField(&VDR::SetTrue, 1, "SetTrue"),
      FixedText("T"),
      DoubleField(&VDR::SetMagnetic, 3, "SetMagnetic"),
      FixedText("M"),
      DoubleField(&VDR::Drift, 5, "Drift"),
      FixedText("N"),
  };
  return table;
}
