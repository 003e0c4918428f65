/*
 * Decodes an optional heading with its mode letter and words both together.
 */
#include "tarvo/nmea/sentences/ths.h"

#include "tarvo/nmea/sentences/gnss_system.h"
#include "tarvo/platform/format.h"

using namespace tarvo::nmea;

THS::THS() : TableDecoder("THS") {
  Empty();
}

const FieldTable<THS>& THS::Fields() {
  static const FieldTable<THS> table{
      OptionalField(&THS::TrueHeading, 1, "TrueHeading"),
      TextField(&THS::ModeIndicator, 2, "ModeIndicator"),
  };
  return table;
}

// A mode that is not exactly one character, or has no name, reads as "unknown mode". Mode V
// withholds even a heading that was sent. The early return also keeps an empty optional from being
// dereferenced below.
std::string THS::PlainEnglish() const {
  const char* mode = ModeIndicator.size() == 1 ? FixModeName(ModeIndicator[0]) : "";
  if (*mode == '\0') mode = "unknown mode";
  if (!TrueHeading || ModeIndicator == "V")
    return platform::Format("Your true heading is not known (%s).", mode);
  return platform::Format("Your true heading is %6.2lf degrees (%s).", *TrueHeading, mode);
}
