/*
 * Maps the GSA fields to members through one table and describes the fix, its dilutions and the
 * satellite system in English.
 */
#include "tarvo/nmea/sentences/gsa.h"

#include "tarvo/nmea/core/appended_field.h"
#include "tarvo/nmea/core/gnss_words.h"
#include "tarvo/nmea/core/value_words.h"

using namespace tarvo::nmea;

GSA::GSA() : TableDecoder("GSA") {
  Empty();
}

const FieldTable<GSA>& GSA::Fields() {
  // The twelve satellite slots take fields 3 to 14, so the dilutions start at 15 and the appended
  // system id follows them at 18.
  static const FieldTable<GSA> table{
      MappedLetterField(&GSA::OperatingMode, 1, "OperatingMode", {{"M", 1}, {"A", 2}}),
      IntegerChoiceField(&GSA::FixMode, 2, "FixMode", {1, 2, 3}),
      ArrayField(&GSA::SatelliteNumbers, 3, "SatelliteNumbers", OptionalIntegerCodec{0}),
      DoubleField(&GSA::PositionDilution, 15, "PositionDilution"),
      DoubleField(&GSA::HorizontalDilution, 16, "HorizontalDilution"),
      DoubleField(&GSA::VerticalDilution, 17, "VerticalDilution"),
      AppendedField(&GSA::SystemId, 18, "SystemId"),
  };
  return table;
}

std::string GSA::PlainEnglish() const {
  // Indexed by FixMode; entry 0 serves any value outside 1 to 3, which keeps the index inside the
  // array.
  static const char* const kFixes[] = {"The fix mode is unknown", "There is no fix",
                                       "This is a 2-D fix", "This is a 3-D fix"};
  // The dilutions are plain doubles, so 0.0 cannot tell an empty field from a sent zero; the
  // wording asks for the field's presence instead.
  std::string text =
      std::string(kFixes[FixMode >= 1 && FixMode <= 3 ? FixMode : 0]) +
      WordsIfPresent(IsFieldGiven(*this, 15), ", dilution of precision not available (position)",
                     ", dilution of precision %lf (position)", PositionDilution) +
      WordsIfPresent(IsFieldGiven(*this, 16), ", not available (horizontal)", ", %lf (horizontal)",
                     HorizontalDilution) +
      WordsIfPresent(IsFieldGiven(*this, 17), ", not available (vertical).", ", %lf (vertical).",
                     VerticalDilution);
  if (SystemId) text += " The satellites listed are of " + SystemIdWords(*SystemId) + ".";
  return text;
}
