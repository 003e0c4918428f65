/*
 * Maps the RMA sentence to members.
 */
#include "tarvo/nmea/sentences/rma.h"

using namespace tarvo::nmea;

RMA::RMA() : TableDecoder("RMA", ChecksumGuard::kStrict) {
  // Empty passes over Position, so a new object starts with whatever position LATLONG's own
  // constructor sets.
  Empty();
}

const FieldTable<RMA>& RMA::Fields() {
  // Position covers fields 2 to 5, two values and their hemisphere letters, so the next row is 6.
  static const FieldTable<RMA> table{
      LetterField(&RMA::Status, 1, "Status"),
      PositionField(&RMA::Position, 2, "Position").KeptByEmpty(),
      DoubleField(&RMA::TimeDifferenceA, 6, "TimeDifferenceA"),
      DoubleField(&RMA::TimeDifferenceB, 7, "TimeDifferenceB"),
      DoubleField(&RMA::SpeedKnots, 8, "SpeedKnots"),
      DoubleField(&RMA::TrackDegreesTrue, 9, "TrackDegreesTrue"),
      DoubleField(&RMA::MagneticVariation, 10, "MagneticVariation"),
      LetterField(&RMA::VariationDirection, 11, "VariationDirection"),
  };
  return table;
}
