/*
 * Decodes GTD with a single array row whose five text slots take fields 1 to 5.
 */
#include "tarvo/nmea/sentences/gtd.h"

using namespace tarvo::nmea;

GTD::GTD() : TableDecoder("GTD") {
  Empty();
}

const FieldTable<GTD>& GTD::Fields() {
  static const FieldTable<GTD> table{
      ArrayField(&GTD::TimeDifferences, 1, "TimeDifferences", TextCodec{}),
  };
  return table;
}
