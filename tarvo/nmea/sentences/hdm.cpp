#include "tarvo/nmea/sentences/hdm.h"

#include "tarvo/platform/format.h"

using namespace tarvo::nmea;

HDM::HDM() : TableDecoder("HDM") {
  Empty();
}

const FieldTable<HDM>& HDM::Fields() {
  static const FieldTable<HDM> table{
      DoubleField(&HDM::MagneticHeading, 1, "MagneticHeading"),
      FixedText("M"),
  };
  return table;
}

std::string HDM::PlainEnglish() const {
  return "The Magnetic heading is " + platform::Format("%6.2lf degrees.", MagneticHeading);
}
