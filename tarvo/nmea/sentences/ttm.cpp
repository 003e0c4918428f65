/*
 * Decodes one tracked target: its range, bearing, motion and closest approach, with the unit
 * letters kept as text beside the numbers.
 */
#include "tarvo/nmea/sentences/ttm.h"

using namespace tarvo::nmea;

TTM::TTM() : TableDecoder("TTM") {
  Empty();
}

const FieldTable<TTM>& TTM::Fields() {
  // ReferenceTarget opts out of both Empty and assignment: an object holding "R" still holds it
  // after being assigned from one that holds none. The copy constructor does take it over.
  static const FieldTable<TTM> table{
      IntegerField(&TTM::TargetNumber, 1, "TargetNumber"),
      DoubleField(&TTM::TargetDistance, 2, "TargetDistance"),
      DoubleField(&TTM::TargetBearing, 3, "TargetBearing"),
      TextField(&TTM::BearingUnits, 4, "BearingUnits"),
      DoubleField(&TTM::TargetSpeed, 5, "TargetSpeed"),
      DoubleField(&TTM::TargetCourse, 6, "TargetCourse"),
      TextField(&TTM::CourseUnits, 7, "CourseUnits"),
      DoubleField(&TTM::ApproachDistance, 8, "ApproachDistance"),
      DoubleField(&TTM::ApproachTime, 9, "ApproachTime"),
      TextField(&TTM::DistanceUnits, 10, "DistanceUnits"),
      TextField(&TTM::TargetName, 11, "TargetName"),
      MappedLetterField(&TTM::TargetStatus, 12, "TargetStatus", {{"L", 1}, {"Q", 2}, {"T", 3}}),
      TextField(&TTM::ReferenceTarget, 13, "ReferenceTarget").KeptByEmpty().NotAssigned(),
  };
  return table;
}
