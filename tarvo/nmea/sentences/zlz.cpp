/*
 * Decodes ZLZ through one static table that ties three fields to six members.
 */
#include "tarvo/nmea/sentences/zlz.h"

#include "tarvo/nmea/core/utc_field_rows.h"

using namespace tarvo::nmea;

ZLZ::ZLZ() : TableDecoder("ZLZ") {
  Empty();
}

const FieldTable<ZLZ>& ZLZ::Fields() {
  // Fields 1 and 2 each fill several members, as text and as time.
  static const FieldTable<ZLZ> table{
      TimeTextField(&ZLZ::UtcText, 1, "UtcText"),
      TimeOfDayField(&ZLZ::FixTime, 1, "FixTime"),
      UtcTimeField(&ZLZ::Utc, 1, "Utc"),
      TextField(&ZLZ::LocalText, 2, "LocalText"),
      TimeOfDayField(&ZLZ::LocalTime, 2, "LocalTime"),
      IntegerField(&ZLZ::LocalZone, 3, "LocalZone"),
  };
  return table;
}
