/*
 * Lists the two integers of one station's signal, numbered from wherever the enclosing sentence
 * places the record.
 */
#include "tarvo/nmea/sentences/loran_signal.h"

using namespace tarvo::nmea;

const FieldTable<LORAN_SIGNAL>& LORAN_SIGNAL::Fields() {
  static const FieldTable<LORAN_SIGNAL> table{
      IntegerField(&LORAN_SIGNAL::SignalToNoise, 0, "SignalToNoise"),
      IntegerField(&LORAN_SIGNAL::EnvelopeCycleDiscrepancy, 1, "EnvelopeCycleDiscrepancy"),
  };
  return table;
}
