/*
 * The unit is a fixed N here, so only the size and the steering side become members.
 */
#include "tarvo/nmea/sentences/xtr.h"

using namespace tarvo::nmea;

XTR::XTR() : TableDecoder("XTR") {
  Empty();
}

const FieldTable<XTR>& XTR::Fields() {
  static const FieldTable<XTR> table{
      DoubleField(&XTR::TrackErrorSize, 1, "TrackErrorSize"),
      LetterField(&XTR::SteerDirection, 2, "SteerDirection"),
      FixedText("N"),
  };
  return table;
}
