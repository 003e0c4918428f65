/*
 * Maps the LCD sentence to one interval and six LORAN_SIGNAL records through the table its base
 * class works from.
 */
#include "tarvo/nmea/sentences/lcd.h"

using namespace tarvo::nmea;

LCD::LCD() : TableDecoder("LCD") {
  Empty();
}

const FieldTable<LCD>& LCD::Fields() {
  // Records take two fields each, so their starts step by two: Secondary1 at 4 covers fields 4 and
  // 5.
  static const FieldTable<LCD> table{
      IntegerField(&LCD::GroupRepetitionInterval, 1, "GroupRepetitionInterval"),
      RecordField(&LCD::Master, 2, "Master"),
      RecordField(&LCD::Secondary1, 4, "Secondary1"),
      RecordField(&LCD::Secondary2, 6, "Secondary2"),
      RecordField(&LCD::Secondary3, 8, "Secondary3"),
      RecordField(&LCD::Secondary4, 10, "Secondary4"),
      RecordField(&LCD::Secondary5, 12, "Secondary5"),
  };
  return table;
}
