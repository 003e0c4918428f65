/*
 * Decodes a vessel's names, position, headings and speed from IMA through one table.
 */
#include "tarvo/nmea/sentences/ima.h"

using namespace tarvo::nmea;

IMA::IMA() : TableDecoder("IMA") {
  Empty();
}

const FieldTable<IMA>& IMA::Fields() {
  // The position covers fields 3 to 6, and the fixed letters occupy 8, 10 and 12, hence the
  // numbers 7, 9 and 11.
  static const FieldTable<IMA> table{
      TextField(&IMA::VesselName, 1, "VesselName"),
      TextField(&IMA::CallSign, 2, "CallSign"),
      PositionField(&IMA::Position, 3, "Position").KeptByEmpty(),
      DoubleField(&IMA::HeadingDegreesTrue, 7, "HeadingDegreesTrue"),
      FixedText("T"),
      DoubleField(&IMA::HeadingDegreesMagnetic, 9, "HeadingDegreesMagnetic"),
      FixedText("M"),
      DoubleField(&IMA::SpeedKnots, 11, "SpeedKnots"),
      FixedText("N"),
  };
  return table;
}
