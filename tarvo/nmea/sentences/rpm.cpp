/*
 * Maps the RPM sentence to members.
 */
#include "tarvo/nmea/sentences/rpm.h"

using namespace tarvo::nmea;

RPM::RPM() : TableDecoder("RPM") {
  Empty();
}

const FieldTable<RPM>& RPM::Fields() {
  // Source tells what SourceNumber counts: E,1,2418.2 is engine 1 at 2418.2 revolutions per
  // minute.
  static const FieldTable<RPM> table{
      TextField(&RPM::Source, 1, "Source"),
      IntegerField(&RPM::SourceNumber, 2, "SourceNumber"),
      DoubleField(&RPM::Revolutions, 3, "Revolutions"),
      DoubleField(&RPM::PitchPercent, 4, "PitchPercent"),
      LetterField(&RPM::Status, 5, "Status"),
  };
  return table;
}
