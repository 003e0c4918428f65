/*
 * A single list row covers the whole sentence, since the readings repeat from field 1 on.
 */
#include "tarvo/nmea/sentences/xdr.h"

using namespace tarvo::nmea;

XDR::XDR() : TableDecoder("XDR", ChecksumGuard::kNone) {
  Empty();
}

const FieldTable<XDR>& XDR::Fields() {
  static const FieldTable<XDR> table{
      RecordListField(&XDR::ReadingList, 1, "ReadingList"),
  };
  return table;
}
