/*
 * Reads field 1 into three members, as text, time value and UTC moment, and field 2 into two. The
 * derived sentence class passes the mnemonic.
 */
#include "tarvo/nmea/sentences/waypoint_event.h"

#include "tarvo/nmea/core/utc_field_rows.h"

namespace tarvo::nmea {

WaypointEventDecoder::WaypointEventDecoder(const char* mnemonic) : TableDecoder(mnemonic) {
  Empty();
}

const FieldTable<WaypointEventDecoder>& WaypointEventDecoder::Fields() {
  using Self = WaypointEventDecoder;
  // Rows that repeat a number are further views of the same field.
  static const FieldTable<Self> table{
      TimeTextField(&Self::UtcText, 1, "UtcText"),
      TimeOfDayField(&Self::FixTime, 1, "FixTime"),
      UtcTimeField(&Self::Utc, 1, "Utc"),
      TextField(&Self::EventText, 2, "EventText"),
      TimeOfDayField(&Self::EventTime, 2, "EventTime"),
      TextField(&Self::WaypointName, 3, "WaypointName"),
  };
  return table;
}

}  // namespace tarvo::nmea
