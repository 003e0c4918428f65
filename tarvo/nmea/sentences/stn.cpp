/*
 * Decodes a sentence whose one data field is read as an integer.
 */
#include "tarvo/nmea/sentences/stn.h"

using namespace tarvo::nmea;

STN::STN() : TableDecoder("STN") {
  Empty();
}

const FieldTable<STN>& STN::Fields() {
  static const FieldTable<STN> table{
      IntegerField(&STN::TalkerIdNumber, 1, "TalkerIdNumber"),
  };
  return table;
}
