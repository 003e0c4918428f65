/*
 * Groups six fields by reference: water speeds and their status in 1 to 3, ground speeds and
 * theirs in 4 to 6.
 */
#include "tarvo/nmea/sentences/vbw.h"

using namespace tarvo::nmea;

VBW::VBW() : TableDecoder("VBW") {
  Empty();
}

const FieldTable<VBW>& VBW::Fields() {
  static const FieldTable<VBW> table{
      DoubleField(&VBW::WaterAlong, 1, "WaterAlong"),
      DoubleField(&VBW::WaterAcross, 2, "WaterAcross"),
      LetterField(&VBW::WaterStatus, 3, "WaterStatus"),
      DoubleField(&VBW::GroundAlong, 4, "GroundAlong"),
      DoubleField(&VBW::GroundAcross, 5, "GroundAcross"),
      LetterField(&VBW::GroundStatus, 6, "GroundStatus"),
  };
  return table;
}
