/*
 * Maps two counters to fields 1 and 2, then frequency pairs from field 3, the second pair starting
 * at 5.
 */
#include "tarvo/nmea/sentences/sfi.h"

using namespace tarvo::nmea;

SFI::SFI() : TableDecoder("SFI") {
  Empty();
}

const FieldTable<SFI>& SFI::Fields() {
  static const FieldTable<SFI> table{
      DoubleField(&SFI::TotalMessages, 1, "TotalMessages"),
      DoubleField(&SFI::MessageNumber, 2, "MessageNumber"),
      CarriedRecordArrayField(&SFI::Frequencies, 3, "Frequencies"),
  };
  return table;
}
