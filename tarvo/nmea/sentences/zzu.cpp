#include "tarvo/nmea/sentences/zzu.h"

using namespace tarvo::nmea;

ZZU::ZZU() : TableDecoder("ZZU") {
  Empty();
}

const FieldTable<ZZU>& ZZU::Fields() {
  static const FieldTable<ZZU> table{
      TextField(&ZZU::UtcText, 1, "UtcText"),
      TimeOfDayField(&ZZU::FixTime, 1, "FixTime"),
  };
  return table;
}
