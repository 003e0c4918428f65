/*
 * Decodes a waypoint bearing and distance sentence through a static table, where one field may
 * feed several members.
 */
#include "tarvo/nmea/sentences/bec.h"

#include "tarvo/nmea/core/utc_field_rows.h"

using namespace tarvo::nmea;

BEC::BEC() : TableDecoder("BEC") {
  Empty();
}

const FieldTable<BEC>& BEC::Fields() {
  // Field 1 is read three times, as text, time value and UTC moment. The position takes fields 2
  // to 5, two angles and their hemispheres, so the true bearing is field 6.
  static const FieldTable<BEC> table{
      TimeTextField(&BEC::UtcText, 1, "UtcText"),
      TimeField(&BEC::FixTime, 1, "FixTime"),
      UtcTimeField(&BEC::Utc, 1, "Utc"),
      PositionField(&BEC::WaypointPosition, 2, "WaypointPosition").KeptByEmpty(),
      DoubleField(&BEC::TrueBearing, 6, "TrueBearing"),
      FixedText("T"),
      DoubleField(&BEC::MagneticBearing, 8, "MagneticBearing"),
      FixedText("M"),
      DoubleField(&BEC::Distance, 10, "Distance"),
      FixedText("N"),
      TextField(&BEC::DestinationID, 12, "DestinationID"),
  };
  return table;
}
