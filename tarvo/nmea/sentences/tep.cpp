#include "tarvo/nmea/sentences/tep.h"

#include "tarvo/platform/format.h"

using namespace tarvo::nmea;

TEP::TEP() : TableDecoder("TEP") {
  Empty();
}

const FieldTable<TEP>& TEP::Fields() {
  static const FieldTable<TEP> table{
      DoubleField(&TEP::ElevationDegrees, 1, "ElevationDegrees"),
      FixedText("D"),
  };
  return table;
}

std::string TEP::PlainEnglish() const {
  return platform::Format("TRANSIT satellite predicted elevation is %6.2lf degrees.",
                          ElevationDegrees);
}
