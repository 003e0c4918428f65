/*
 * Decodes the true heading of HDT and words it in English.
 */
#include "tarvo/nmea/sentences/hdt.h"

#include "tarvo/nmea/core/value_words.h"

using namespace tarvo::nmea;

HDT::HDT() : TableDecoder("HDT") {
  Empty();
}

const FieldTable<HDT>& HDT::Fields() {
  static const FieldTable<HDT> table{
      DoubleField(&HDT::TrueHeading, 1, "TrueHeading"),
      FixedText("T"),
  };
  return table;
}

// Both outcomes are whole sentences, chosen by whether field 1 was given and not by the heading's
// value.
std::string HDT::PlainEnglish() const {
  return WordsIfPresent(IsFieldGiven(*this, 1), "Your true heading is not available.",
                        "Your true heading is %6.2lf degrees.", TrueHeading);
}
