#include "tarvo/nmea/sentences/gsa.h"

using namespace tarvo::nmea;

GSA::GSA() : TableDecoder("GSA") {
  Empty();
}

const FieldTable<GSA>& GSA::Fields() {
  static const FieldTable<GSA> table{
      MappedLetterField(&GSA::OperatingMode, 1, "OperatingMode", {{"M", 1}, {"A", 2}}),
      IntegerChoiceField(&GSA::FixMode, 2, "FixMode", {1, 2, 3}),
      ArrayField(&GSA::SatelliteNumbers, 3, "SatelliteNumbers", OptionalIntegerCodec{0}),
      DoubleField(&GSA::PositionDilution, 15, "PositionDilution"),
      DoubleField(&GSA::HorizontalDilution, 16, "HorizontalDilution"),
      DoubleField(&GSA::VerticalDilution, 17, "VerticalDilution"),
  };
  return table;
}
