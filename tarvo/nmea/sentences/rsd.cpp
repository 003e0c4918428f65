/*
 * Lays out a radar sentence as one table: two origin records, then cursor, scale, units and
 * display rotation.
 */
#include "tarvo/nmea/sentences/rsd.h"

using namespace tarvo::nmea;

RSD::RSD() : TableDecoder("RSD") {
  Empty();
}

const FieldTable<RSD>& RSD::Fields() {
  // Each origin spans four fields: the first covers 1 to 4, the second 5 to 8, so the cursor range
  // is field 9.
  static const FieldTable<RSD> table{
      RecordField(&RSD::FirstOrigin, 1, "FirstOrigin"),
      RecordField(&RSD::SecondOrigin, 5, "SecondOrigin"),
      DoubleField(&RSD::CursorRange, 9, "CursorRange"),
      DoubleField(&RSD::CursorBearing, 10, "CursorBearing"),
      DoubleField(&RSD::RangeScale, 11, "RangeScale"),
      TextField(&RSD::RangeUnits, 12, "RangeUnits"),
      MemberField(&RSD::DisplayRotation, 13, "DisplayRotation",
                  MappedLetterCodec{{{"C", 1}, {"H", 2}, {"N", 3}}, /*first_character_only=*/true}),
  };
  return table;
}
