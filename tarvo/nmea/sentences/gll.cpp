#include "tarvo/nmea/sentences/gll.h"

using namespace tarvo::nmea;

GLL::GLL() : TableDecoder("GLL") {
  Empty();
}

const FieldTable<GLL>& GLL::Fields() {
  static const FieldTable<GLL> table{
      PositionField(&GLL::Position, 1, "Position"),
      TextField(&GLL::UtcText, 5, "UtcText"),
      TimeField(&GLL::FixTime, 5, "FixTime"),
      LetterField(&GLL::Status, 6, "Status"),
  };
  return table;
}

std::string GLL::PlainEnglish() const {
  return "At " + FixTime.Format("%I:%M.%S %p") + " UTC, you were at " + Position.PlainEnglish() +
         ".";
}
