/*
 * Lays out one line of position relative to its start: in DCN the record at 5 has its status at 5
 * + 2 = 7.
 */
#include "tarvo/nmea/sentences/decca_line.h"

using namespace tarvo::nmea;

const FieldTable<DECCA_LINE>& DECCA_LINE::Fields() {
  static const FieldTable<DECCA_LINE> table{
      TextField(&DECCA_LINE::ZoneId, 0, "ZoneId"),
      DoubleField(&DECCA_LINE::LineOfPosition, 1, "LineOfPosition"),
      LetterField(&DECCA_LINE::MasterLineStatus, 2, "MasterLineStatus"),
  };
  return table;
}
