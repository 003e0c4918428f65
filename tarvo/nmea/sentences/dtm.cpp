/*
 * Maps the datum sentence to members and words it as one English sentence. Offsets and subdivision
 * are optional, so an empty field stays distinct from a zero offset. The wording reads only the
 * decoded members and passes both datum codes through the same naming helper.
 */
#include "tarvo/nmea/sentences/dtm.h"

#include "tarvo/nmea/core/value_words.h"

using namespace tarvo::nmea;

namespace {

// The name of a datum code, or the code itself for one not named here.
std::string DatumName(const std::string& code) {
  // The match is exact and case-sensitive; a code such as CH9 comes back as "datum CH9".
  if (code == "W84") return "WGS 84";
  if (code == "W72") return "WGS 72";
  if (code == "S85") return "SGS 85";
  if (code == "P90") return "PE 90";
  if (code == "999") return "a user defined datum";
  return "datum " + code;
}

}  // namespace

DTM::DTM() : TableDecoder("DTM") {
  Empty();
}

const FieldTable<DTM>& DTM::Fields() {
  static const FieldTable<DTM> table{
      TextField(&DTM::LocalDatum, 1, "LocalDatum"),
      OptionalField(&DTM::Subdivision, 2, "Subdivision"),
      OptionalField(&DTM::LatitudeOffsetMinutes, 3, "LatitudeOffsetMinutes"),
      LetterField(&DTM::LatitudeOffsetHemisphere, 4, "LatitudeOffsetHemisphere"),
      OptionalField(&DTM::LongitudeOffsetMinutes, 5, "LongitudeOffsetMinutes"),
      LetterField(&DTM::LongitudeOffsetHemisphere, 6, "LongitudeOffsetHemisphere"),
      OptionalField(&DTM::AltitudeOffsetMeters, 7, "AltitudeOffsetMeters"),
      TextField(&DTM::ReferenceDatum, 8, "ReferenceDatum"),
  };
  return table;
}

std::string DTM::PlainEnglish() const {
  // With local datum 999, subdivision CH95 and reference W84, the text starts "Positions are given
  // in a user defined datum (CH95), offset from WGS 84 by".
  std::string text = "Positions are given in " + DatumName(LocalDatum);
  if (Subdivision) text += " (" + *Subdivision + ")";
  // A reference that is empty or equal to the local datum leaves no shift to describe, so the
  // offsets are skipped.
  if (!ReferenceDatum.empty() && ReferenceDatum != LocalDatum) {
    // The arguments are evaluated even when an offset is absent, so value_or keeps an empty
    // optional from being dereferenced.
    text +=
        ", offset from " + DatumName(ReferenceDatum) + " by " +
        WordsIfPresent(LatitudeOffsetMinutes.has_value(), "a latitude offset not available",
                       "%.4f minutes %s", LatitudeOffsetMinutes.value_or(0.0),
                       LatitudeOffsetHemisphere == SOUTH ? "south" : "north") +
        WordsIfPresent(LongitudeOffsetMinutes.has_value(), ", a longitude offset not available",
                       ", %.4f minutes %s", LongitudeOffsetMinutes.value_or(0.0),
                       LongitudeOffsetHemisphere == WEST ? "west" : "east") +
        WordsIfPresent(AltitudeOffsetMeters.has_value(), " and an altitude offset not available",
                       " and %.1f meters in altitude", AltitudeOffsetMeters.value_or(0.0));
  }
  return text + ".";
}
