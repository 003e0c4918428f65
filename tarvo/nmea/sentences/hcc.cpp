#include "tarvo/nmea/sentences/hcc.h"

#include "tarvo/platform/format.h"

using namespace tarvo::nmea;

HCC::HCC() : TableDecoder("HCC") {
  Empty();
}

const FieldTable<HCC>& HCC::Fields() {
  static const FieldTable<HCC> table{
      DoubleField(&HCC::CompassHeading, 1, "CompassHeading"),
  };
  return table;
}

std::string HCC::PlainEnglish() const {
  return "The compass heading is " + platform::Format("%6.2lf degrees.", CompassHeading);
}
