/*
 * Reads a time, a position and a waypoint name, and words them as one sentence. The position
 * starts at field 2 and spans four fields, which puts the name at 6.
 */
#include "tarvo/nmea/sentences/waypoint_position.h"

#include "tarvo/nmea/core/utc_field_rows.h"
#include "tarvo/nmea/core/value_words.h"

using namespace tarvo::nmea;

WAYPOINT_POSITION::WAYPOINT_POSITION() : TableDecoder("") {
  Empty();
}

const FieldTable<WAYPOINT_POSITION>& WAYPOINT_POSITION::Fields() {
  static const FieldTable<WAYPOINT_POSITION> table{
      TimeTextField(&WAYPOINT_POSITION::UtcText, 1, "UtcText"),
      TimeField(&WAYPOINT_POSITION::FixTime, 1, "FixTime"),
      UtcTimeField(&WAYPOINT_POSITION::Utc, 1, "Utc"),
      PositionField(&WAYPOINT_POSITION::Position, 2, "Position"),
      TextField(&WAYPOINT_POSITION::WaypointName, 6, "WaypointName").KeptByEmpty(),
  };
  return table;
}

// Presence is asked of field 1 because FixTime is read from it.
std::string WAYPOINT_POSITION::PlainEnglish() const {
  return "At " + ClockTimeWords(IsFieldGiven(*this, 1), FixTime, "") + ", you were at waypoint " +
         WaypointName + " located at " + Position.PlainEnglish() + ".";
}
