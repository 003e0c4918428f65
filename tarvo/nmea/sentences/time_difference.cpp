/*
 * Lays out a two-field record counted from 0. Status codes come from the pairs, not their order:
 * A, listed last, is 1.
 */
#include "tarvo/nmea/sentences/time_difference.h"

using namespace tarvo::nmea;

const FieldTable<TIME_DIFFERENCE>& TIME_DIFFERENCE::Fields() {
  static const FieldTable<TIME_DIFFERENCE> table{
      DoubleField(&TIME_DIFFERENCE::Microseconds, 0, "Microseconds"),
      MappedLetterField(&TIME_DIFFERENCE::SignalStatus, 1, "SignalStatus",
                        {{"B", 2}, {"C", 3}, {"S", 4}, {"A", 1}}),
  };
  return table;
}
