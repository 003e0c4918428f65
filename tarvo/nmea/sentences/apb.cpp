/*
 * Describes the autopilot sentence as a static table in which each row also says whether Empty may
 * reset its member. The constructor runs Empty on the new object.
 */
#include "tarvo/nmea/sentences/apb.h"

using namespace tarvo::nmea;

APB::APB() : TableDecoder("APB") {
  // The rows marked KeptByEmpty are passed over here, so their members start from the initialisers
  // in the class.
  Empty();
}

const FieldTable<APB>& APB::Fields() {
  // The cross-track unit is kept as text, not as a fixed letter, so TrackErrorSize must be read
  // together with it.
  static const FieldTable<APB> table{
      LetterField(&APB::BlinkStatus, 1, "BlinkStatus").KeptByEmpty(),
      LetterField(&APB::CycleLockStatus, 2, "CycleLockStatus").KeptByEmpty(),
      DoubleField(&APB::TrackErrorSize, 3, "TrackErrorSize"),
      LetterField(&APB::SteerDirection, 4, "SteerDirection"),
      TextField(&APB::TrackErrorUnits, 5, "TrackErrorUnits"),
      LetterField(&APB::CircleEntered, 6, "CircleEntered"),
      LetterField(&APB::PerpendicularCrossed, 7, "PerpendicularCrossed"),
      DoubleField(&APB::OriginBearing, 8, "OriginBearing").KeptByEmpty(),
      TextField(&APB::OriginBearingRef, 9, "OriginBearingRef").KeptByEmpty(),
      TextField(&APB::DestinationID, 10, "DestinationID"),
      DoubleField(&APB::PositionBearing, 11, "PositionBearing").KeptByEmpty(),
      TextField(&APB::PositionBearingRef, 12, "PositionBearingRef").KeptByEmpty(),
      DoubleField(&APB::SteerHeading, 13, "SteerHeading").KeptByEmpty(),
      TextField(&APB::SteerHeadingRef, 14, "SteerHeadingRef").KeptByEmpty(),
  };
  return table;
}
