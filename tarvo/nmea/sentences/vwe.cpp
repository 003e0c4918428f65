/*
 * The whole sentence is one integer row, the efficiency in field 1.
 */
#include "tarvo/nmea/sentences/vwe.h"

using namespace tarvo::nmea;

VWE::VWE() : TableDecoder("VWE") {
  Empty();
}

const FieldTable<VWE>& VWE::Fields() {
  static const FieldTable<VWE> table{
      IntegerField(&VWE::Efficiency, 1, "Efficiency"),
  };
  return table;
}
