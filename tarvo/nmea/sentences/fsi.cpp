/*
 * Binds the four fields in sentence order; IntegerField serves the short PowerLevel here as it
 * does int members elsewhere.
 */
#include "tarvo/nmea/sentences/fsi.h"

using namespace tarvo::nmea;

FSI::FSI() : TableDecoder("FSI") {
  Empty();
}

const FieldTable<FSI>& FSI::Fields() {
  static const FieldTable<FSI> table{
      DoubleField(&FSI::TransmitFrequency, 1, "TransmitFrequency"),
      DoubleField(&FSI::ReceiveFrequency, 2, "ReceiveFrequency"),
      LetterField(&FSI::Mode, 3, "Mode"),
      IntegerField(&FSI::PowerLevel, 4, "PowerLevel"),
  };
  return table;
}
