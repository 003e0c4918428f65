/*
 * Maps the GRS fields to members through one table and words the residuals as an English sentence.
 */
#include "tarvo/nmea/sentences/grs.h"

#include "tarvo/nmea/core/hex_number_codec.h"
#include "tarvo/nmea/core/value_words.h"
#include "tarvo/nmea/sentences/gnss_system.h"
#include "tarvo/platform/format.h"

using namespace tarvo::nmea;

GRS::GRS() : TableDecoder("GRS") {
  Empty();
}

const FieldTable<GRS>& GRS::Fields() {
  // Built on the first call and shared by all GRS objects. The twelve residual slots fill fields 3
  // to 14, which puts the ids at 15 and 16.
  static const FieldTable<GRS> table{
      TimeTextField(&GRS::UtcText, 1, "UtcText"),
      TimeField(&GRS::FixTime, 1, "FixTime"),
      OptionalField(&GRS::Mode, 2, "Mode"),
      ArrayField(&GRS::ResidualsMeters, 3, "ResidualsMeters", OptionalCodec<DoubleCodec>{}),
      OptionalField(&GRS::SystemId, 15, "SystemId", HexNumberCodec{}),
      OptionalField(&GRS::SignalId, 16, "SignalId", HexNumberCodec{}),
  };
  return table;
}

std::string GRS::PlainEnglish() const {
  std::string text =
      "At " + ClockTimeWords(IsFieldGiven(*this, 1), FixTime, " UTC") + ", the range residuals";
  if (SystemId) text += platform::Format(" of %s", GnssSystemName(*SystemId));
  text += " were";
  bool any = false;
  // Empty slots are skipped, and a comma goes before every value but the first: 2.6, empty, -1.6
  // reads " 2.6, -1.6".
  for (const std::optional<double>& residual : ResidualsMeters) {
    if (!residual) continue;
    text += platform::Format("%s %.1f", any ? "," : "", *residual);
    any = true;
  }
  if (!any) return text + " not given.";
  text += " meters";
  // An absent Mode equals neither 0 nor 1, so it adds no clause.
  if (Mode == 0) text += ", as used in the position";
  if (Mode == 1) text += ", computed again after the position";
  return text + ".";
}
