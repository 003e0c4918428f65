/*
 * Maps own ship's heading, course, speed, set and drift to members, with the letters that qualify
 * them.
 */
#include "tarvo/nmea/sentences/osd.h"

using namespace tarvo::nmea;

OSD::OSD() : TableDecoder("OSD") {
  Empty();
}

const FieldTable<OSD>& OSD::Fields() {
  // SpeedUnits comes last, in field 9, yet applies to both ShipSpeed in field 5 and ShipDrift in
  // field 8.
  static const FieldTable<OSD> table{
      DoubleField(&OSD::ShipHeading, 1, "ShipHeading"),
      LetterField(&OSD::HeadingStatus, 2, "HeadingStatus"),
      DoubleField(&OSD::ShipCourse, 3, "ShipCourse"),
      LetterField(&OSD::CourseRef, 4, "CourseRef"),
      DoubleField(&OSD::ShipSpeed, 5, "ShipSpeed"),
      LetterField(&OSD::SpeedRef, 6, "SpeedRef"),
      DoubleField(&OSD::ShipSet, 7, "ShipSet"),
      DoubleField(&OSD::ShipDrift, 8, "ShipDrift"),
      TextField(&OSD::SpeedUnits, 9, "SpeedUnits"),
  };
  return table;
}
