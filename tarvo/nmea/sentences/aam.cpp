/*
 * Maps the arrival alarm's fields to members through one static table; the fixed N fills field 4,
 * so the waypoint name is field 5.
 */
#include "tarvo/nmea/sentences/aam.h"

using namespace tarvo::nmea;

AAM::AAM() : TableDecoder("AAM") {
  Empty();
}

const FieldTable<AAM>& AAM::Fields() {
  static const FieldTable<AAM> table{
      LetterField(&AAM::CircleEntered, 1, "CircleEntered"),
      LetterField(&AAM::PerpendicularCrossed, 2, "PerpendicularCrossed"),
      DoubleField(&AAM::ArrivalRadius, 3, "ArrivalRadius"),
      FixedText("N"),
      TextField(&AAM::ArrivalWaypoint, 5, "ArrivalWaypoint"),
  };
  return table;
}
