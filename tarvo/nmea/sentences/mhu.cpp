/*
 * Maps the three numbers of the MHU sentence to members.
 */
#include "tarvo/nmea/sentences/mhu.h"

using namespace tarvo::nmea;

MHU::MHU() : TableDecoder("MHU") {
  Empty();
}

const FieldTable<MHU>& MHU::Fields() {
  // FixedText takes no field number, so the unit letter must stay right after field 3.
  static const FieldTable<MHU> table{
      DoubleField(&MHU::RelativeHumidity, 1, "RelativeHumidity"),
      DoubleField(&MHU::AbsoluteHumidity, 2, "AbsoluteHumidity"),
      DoubleField(&MHU::DewPoint, 3, "DewPoint"),
      FixedText("C"),
  };
  return table;
}
