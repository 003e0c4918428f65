/*
 * Binds the three depths to fields 1, 3 and 5, with the fixed unit letters filling fields 2, 4 and
 * 6.
 */
#include "tarvo/nmea/sentences/dbt.h"

using namespace tarvo::nmea;

DBT::DBT() : TableDecoder("DBT") {
  Empty();
}

const FieldTable<DBT>& DBT::Fields() {
  static const FieldTable<DBT> table{
      DoubleField(&DBT::Feet, 1, "Feet"),       FixedText("f"),
      DoubleField(&DBT::Metres, 3, "Metres"),   FixedText("M"),
      DoubleField(&DBT::Fathoms, 5, "Fathoms"), FixedText("F"),
  };
  return table;
}
