/*
 * Maps the sentence to members through one static table and leaves each line of position to a
 * DECCA_LINE record.
 */
#include "tarvo/nmea/sentences/dcn.h"

using namespace tarvo::nmea;

DCN::DCN() : TableDecoder("DCN") {
  Empty();
}

const FieldTable<DCN>& DCN::Fields() {
  // Each record takes three fields, so they start at 2, 5 and 8 and the use letters follow from
  // 11.
  static const FieldTable<DCN> table{
      IntegerField(&DCN::ChainId, 1, "ChainId"),
      RecordField(&DCN::RedLine, 2, "RedLine"),
      RecordField(&DCN::GreenLine, 5, "GreenLine"),
      RecordField(&DCN::PurpleLine, 8, "PurpleLine"),
      LetterField(&DCN::RedLineUse, 11, "RedLineUse"),
      LetterField(&DCN::GreenLineUse, 12, "GreenLineUse"),
      LetterField(&DCN::PurpleLineUse, 13, "PurpleLineUse"),
      DoubleField(&DCN::PositionUncertainty, 14, "PositionUncertainty"),
      FixedText("N"),
      IntegerChoiceField(&DCN::FixBasis, 16, "FixBasis", {1, 2, 3}),
  };
  return table;
}
