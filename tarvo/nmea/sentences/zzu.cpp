/*
 * Decodes ZZU through one static table that reads its single field into three members, as text and
 * as time.
 */
#include "tarvo/nmea/sentences/zzu.h"

#include "tarvo/nmea/core/utc_field_rows.h"

using namespace tarvo::nmea;

ZZU::ZZU() : TableDecoder("ZZU") {
  Empty();
}

const FieldTable<ZZU>& ZZU::Fields() {
  static const FieldTable<ZZU> table{
      TimeTextField(&ZZU::UtcText, 1, "UtcText"),
      TimeOfDayField(&ZZU::FixTime, 1, "FixTime"),
      UtcTimeField(&ZZU::Utc, 1, "Utc"),
  };
  return table;
}
