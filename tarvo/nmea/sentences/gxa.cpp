/*
 * Decodes GXA through a table in which field 1 feeds three members.
 */
#include "tarvo/nmea/sentences/gxa.h"

#include "tarvo/nmea/core/utc_field_rows.h"

using namespace tarvo::nmea;

GXA::GXA() : TableDecoder("GXA") {
  Empty();
}

const FieldTable<GXA>& GXA::Fields() {
  // The position spans fields 2 to 5, value and hemisphere for each coordinate, so the waypoint
  // name is at 6.
  static const FieldTable<GXA> table{
      TimeTextField(&GXA::UtcText, 1, "UtcText"),
      TimeField(&GXA::FixTime, 1, "FixTime"),
      UtcTimeField(&GXA::Utc, 1, "Utc"),
      PositionField(&GXA::Position, 2, "Position"),
      TextField(&GXA::WaypointName, 6, "WaypointName"),
      DecimalInHexOutField(&GXA::SatelliteNumber, 7, "SatelliteNumber"),
  };
  return table;
}
