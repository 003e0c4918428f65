/*
 * Maps wind angle and speed with the letters that qualify them; nothing is converted here, so
 * Speed has to be read together with SpeedUnit.
 */
#include "tarvo/nmea/sentences/mwv.h"

using namespace tarvo::nmea;

MWV::MWV() : TableDecoder("MWV") {
  Empty();
}

const FieldTable<MWV>& MWV::Fields() {
  static const FieldTable<MWV> table{
      DoubleField(&MWV::WindDirection, 1, "WindDirection"),
      TextField(&MWV::DirectionRef, 2, "DirectionRef"),
      DoubleField(&MWV::Speed, 3, "Speed"),
      TextField(&MWV::SpeedUnit, 4, "SpeedUnit"),
      LetterField(&MWV::Status, 5, "Status"),
  };
  return table;
}
