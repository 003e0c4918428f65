/*
 * Binds a frequency and its mode to offsets 0 and 1 from the start of the record.
 */
#include "tarvo/nmea/sentences/frequency_mode.h"

using namespace tarvo::nmea;

const FieldTable<FREQUENCY_MODE>& FREQUENCY_MODE::Fields() {
  static const FieldTable<FREQUENCY_MODE> table{
      DoubleField(&FREQUENCY_MODE::Frequency, 0, "Frequency"),
      LetterField(&FREQUENCY_MODE::Mode, 1, "Mode"),
  };
  return table;
}
