/*
 * Reads field 1 into three members, as text, time value and UTC moment, while the second time, in
 * field 2, gets a text row alone. The derived sentence class passes the mnemonic.
 */
#include "tarvo/nmea/sentences/waypoint_time_text.h"

#include "tarvo/nmea/core/utc_field_rows.h"

namespace tarvo::nmea {

WaypointTimeTextDecoder::WaypointTimeTextDecoder(const char* mnemonic) : TableDecoder(mnemonic) {
  Empty();
}

const FieldTable<WaypointTimeTextDecoder>& WaypointTimeTextDecoder::Fields() {
  using Self = WaypointTimeTextDecoder;
  static const FieldTable<Self> table{
      TimeTextField(&Self::UtcText, 1, "UtcText"),
      TimeField(&Self::FixTime, 1, "FixTime"),
      UtcTimeField(&Self::Utc, 1, "Utc"),
      TextField(&Self::EventText, 2, "EventText"),
      TextField(&Self::WaypointName, 3, "WaypointName"),
  };
  return table;
}

}  // namespace tarvo::nmea
