/*
 * Binds depth and transducer offset to fields 1 and 2, with no unit letters between them.
 */
#include "tarvo/nmea/sentences/dpt.h"

using namespace tarvo::nmea;

DPT::DPT() : TableDecoder("DPT") {
  Empty();
}

const FieldTable<DPT>& DPT::Fields() {
  static const FieldTable<DPT> table{
      DoubleField(&DPT::Depth, 1, "Depth"),
      DoubleField(&DPT::TransducerOffset, 2, "TransducerOffset"),
  };
  return table;
}
