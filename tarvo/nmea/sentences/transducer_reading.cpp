/*
 * Maps a group of four fields, counted from 0, to one record; the measurement is read as a number,
 * the units and sensor name as text.
 */
#include "tarvo/nmea/sentences/transducer_reading.h"

using namespace tarvo::nmea;

const FieldTable<TRANSDUCER_READING>& TRANSDUCER_READING::Fields() {
  static const FieldTable<TRANSDUCER_READING> table{
      LetterField(&TRANSDUCER_READING::Kind, 0, "Kind"),
      DoubleField(&TRANSDUCER_READING::Measurement, 1, "Measurement"),
      TextField(&TRANSDUCER_READING::Units, 2, "Units"),
      TextField(&TRANSDUCER_READING::SensorID, 3, "SensorID"),
  };
  return table;
}
