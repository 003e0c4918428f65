/*
 * Decodes the single heading field of HCC and words it in English.
 */
#include "tarvo/nmea/sentences/hcc.h"

#include "tarvo/nmea/core/value_words.h"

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

// The number is padded to six characters: 123.4 gives "123.40", while 98.3 gets a leading space.
std::string HCC::PlainEnglish() const {
  return "The compass heading is " + WordsIfPresent(IsFieldGiven(*this, 1), "not available.",
                                                    "%6.2lf degrees.", CompassHeading);
}
