/*
 * Maps fields 1 to 5 one to one onto members. The unit is a text member, not a fixed N, so
 * TrackErrorSize has to be read together with TrackErrorUnits.
 */
#include "tarvo/nmea/sentences/xte.h"

using namespace tarvo::nmea;

XTE::XTE() : TableDecoder("XTE") {
  Empty();
}

const FieldTable<XTE>& XTE::Fields() {
  static const FieldTable<XTE> table{
      LetterField(&XTE::BlinkStatus, 1, "BlinkStatus").KeptByEmpty(),
      LetterField(&XTE::CycleLockStatus, 2, "CycleLockStatus").KeptByEmpty(),
      DoubleField(&XTE::TrackErrorSize, 3, "TrackErrorSize"),
      LetterField(&XTE::SteerDirection, 4, "SteerDirection"),
      TextField(&XTE::TrackErrorUnits, 5, "TrackErrorUnits"),
  };
  return table;
}
