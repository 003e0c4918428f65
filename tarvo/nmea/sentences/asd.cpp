/*
 * Takes ASD sentences with no checksum guard and no fields to decode.
 */
#include "tarvo/nmea/sentences/asd.h"

using namespace tarvo::nmea;

ASD::ASD() : TableDecoder("ASD", ChecksumGuard::kNone) {}

const FieldTable<ASD>& ASD::Fields() {
  static const FieldTable<ASD> table{};
  return table;
}
