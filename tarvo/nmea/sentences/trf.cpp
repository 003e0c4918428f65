/*
 * Decodes a satellite fix, keeping its time and date both as text and in combined form.
 */
#include "tarvo/nmea/sentences/trf.h"

#include "tarvo/nmea/core/utc_field_rows.h"

using namespace tarvo::nmea;

TRF::TRF() : TableDecoder("TRF") {
  Empty();
}

const FieldTable<TRF>& TRF::Fields() {
  // Field 1 feeds three rows: the text, the time value and, joined with the date in field 2, Utc.
  // The position starts at field 3 and takes four fields, so the elevation angle is field 7.
  static const FieldTable<TRF> table{
      TimeTextField(&TRF::UtcText, 1, "UtcText"),
      TimeField(&TRF::FixTime, 1, "FixTime"),
      UtcDdMmYyField(&TRF::Utc, 1, 2, "Utc"),
      DateTextField(&TRF::DateText, 2, "DateText"),
      PositionField(&TRF::Position, 3, "Position"),
      DoubleField(&TRF::ElevationAngle, 7, "ElevationAngle"),
      DoubleField(&TRF::Iterations, 8, "Iterations"),
      DoubleField(&TRF::DopplerIntervals, 9, "DopplerIntervals"),
      DoubleField(&TRF::UpdateDistance, 10, "UpdateDistance"),
      WholeNumberField(&TRF::SatelliteId, 11, "SatelliteId"),
      LetterField(&TRF::Status, 12, "Status"),
  };
  return table;
}
