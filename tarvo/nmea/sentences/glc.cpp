/*
 * Maps the repetition interval and six TIME_DIFFERENCE records to the sentence through a static
 * table.
 */
#include "tarvo/nmea/sentences/glc.h"

using namespace tarvo::nmea;

GLC::GLC() : TableDecoder("GLC") {
  Empty();
}

const FieldTable<GLC>& GLC::Fields() {
  // Each record covers a reading and its status letter, so the starts advance by two, from 2 to
  // 12, and the last ends at field 13.
  static const FieldTable<GLC> table{
      IntegerField(&GLC::GroupRepetitionInterval, 1, "GroupRepetitionInterval"),
      RecordField(&GLC::Master, 2, "Master"),
      RecordField(&GLC::TimeDifference1, 4, "TimeDifference1"),
      RecordField(&GLC::TimeDifference2, 6, "TimeDifference2"),
      RecordField(&GLC::TimeDifference3, 8, "TimeDifference3"),
      RecordField(&GLC::TimeDifference4, 10, "TimeDifference4"),
      RecordField(&GLC::TimeDifference5, 12, "TimeDifference5"),
  };
  return table;
}
