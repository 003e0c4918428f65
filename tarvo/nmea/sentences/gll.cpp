/*
 * Maps position, time, status and the later mode letter to members, then words the fix and judges
 * its validity from the status.
 */
#include "tarvo/nmea/sentences/gll.h"

#include "tarvo/nmea/core/appended_field.h"
#include "tarvo/nmea/core/fix_words.h"
#include "tarvo/nmea/core/gnss_words.h"
#include "tarvo/nmea/core/utc_field_rows.h"

using namespace tarvo::nmea;

GLL::GLL() : TableDecoder("GLL") {
  Empty();
}

const FieldTable<GLL>& GLL::Fields() {
  // The position spans fields 1 to 4, which puts the time, read by three rows, at field 5.
  static const FieldTable<GLL> table{
      PositionField(&GLL::Position, 1, "Position"),
      TimeTextField(&GLL::UtcText, 5, "UtcText"),
      TimeField(&GLL::FixTime, 5, "FixTime"),
      LetterField(&GLL::Status, 6, "Status"),
      AppendedField(&GLL::ModeIndicator, 7, "ModeIndicator"),
      UtcTimeField(&GLL::Utc, 5, "Utc"),
  };
  return table;
}

std::string GLL::PlainEnglish() const {
  // The parentheses matter: + binds tighter than ?:, so without them the whole text would become
  // the condition.
  return FixOpeningWords(*this, FixTime, 5) + FixPositionWords(*this) + Position.PlainEnglish() +
         "." + (ModeIndicator ? " Mode: " + ModeIndicatorWords(*ModeIndicator) + "." : "");
}

bool GLL::SaysDataValid() const {
  // Only an explicit V rejects the data; an unknown status passes.
  return Status != NMEA_FALSE;
}
