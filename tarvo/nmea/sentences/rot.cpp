/*
 * Decodes the rate of turn and words it as a side and a size, followed by any doubt about the
 * data.
 */
#include "tarvo/nmea/sentences/rot.h"

#include "tarvo/platform/format.h"

using namespace tarvo::nmea;

ROT::ROT() : TableDecoder("ROT") {
  Empty();
}

const FieldTable<ROT>& ROT::Fields() {
  static const FieldTable<ROT> table{
      DoubleField(&ROT::TurnRate, 1, "TurnRate"),
      LetterField(&ROT::Status, 2, "Status"),
  };
  return table;
}

std::string ROT::PlainEnglish() const {
  // The sign becomes the side, so -12.5 reads "Port at a rate of 12.5"; a missing rate replaces
  // this opening altogether.
  std::string text = "The bow is turning to ";
  if (!IsFieldGiven(*this, 1))
    text = "The rate of turn is not available.";
  else if (TurnRate < 0.0)
    text += platform::Format("Port at a rate of %4.1lf degrees per minute.", TurnRate * -1.0);
  else
    text += platform::Format("Starboard at a rate of %4.1lf degrees per minute.", TurnRate);
  // Follows a missing rate too; a valid status adds nothing.
  if (Status == NMEA_FALSE)
    text += " However, this data is not valid.";
  else if (Status == NMEA_UNKNOWN)
    text += " However, this data cannot be confirmed.";
  return text;
}
