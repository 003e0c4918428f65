/*
 * Decodes the RMC sentence and describes the fix in words. The table fills the members, and the
 * wording then asks which fields were given, since a plain number can't show that it was missing.
 */
#include "tarvo/nmea/sentences/rmc.h"

#include "tarvo/nmea/core/appended_field.h"
#include "tarvo/nmea/core/fix_words.h"
#include "tarvo/nmea/core/gnss_words.h"
#include "tarvo/nmea/core/utc_field_rows.h"
#include "tarvo/nmea/core/value_words.h"

using namespace tarvo::nmea;

RMC::RMC() : TableDecoder("RMC", ChecksumGuard::kStrict) {
  Empty();
}

const FieldTable<RMC>& RMC::Fields() {
  // Fields 1 and 9 feed several members: 123519 and 230394 are kept as text, and Utc joins them
  // into 12:35:19 on 23 March. Position lacks the KeptByEmpty that RMA and RMB use.
  static const FieldTable<RMC> table{
      TimeTextField(&RMC::UtcText, 1, "UtcText"),
      TimeField(&RMC::FixTime, 1, "FixTime"),
      LetterField(&RMC::Status, 2, "Status"),
      PositionField(&RMC::Position, 3, "Position"),
      DoubleField(&RMC::SpeedKnots, 7, "SpeedKnots"),
      DoubleField(&RMC::TrackDegreesTrue, 8, "TrackDegreesTrue"),
      DateTextField(&RMC::DateText, 9, "DateText"),
      DoubleField(&RMC::MagneticVariation, 10, "MagneticVariation"),
      LetterField(&RMC::VariationDirection, 11, "VariationDirection"),
      AppendedField(&RMC::ModeIndicator, 12, "ModeIndicator", &RMC::NavigationalStatus),
      AppendedField(&RMC::NavigationalStatus, 13, "NavigationalStatus"),
      UtcDdMmYyField(&RMC::Utc, 1, 9, "Utc"),
  };
  return table;
}

// An empty speed field is reported as not available rather than as 0 knots, and the track
// likewise.
std::string RMC::PlainEnglish() const {
  return FixOpeningWords(*this, FixTime, 1) + FixPositionWords(*this) + Position.PlainEnglish() +
         WordsIfPresent(IsFieldGiven(*this, 7), ", speed not available", ", making %lf knots",
                        SpeedKnots) +
         WordsIfPresent(IsFieldGiven(*this, 8), ", track made good not available.",
                        ", track made good %lf degrees true.", TrackDegreesTrue) +
         ModeAndStatusWords();
}

// Gives an empty string when neither optional field was sent, as with older receivers.
std::string RMC::ModeAndStatusWords() const {
  std::string text;
  if (ModeIndicator) text += " Mode: " + ModeIndicatorWords(*ModeIndicator) + ".";
  if (NavigationalStatus)
    text += " Navigational status: " + NavigationalStatusWords(*NavigationalStatus) + ".";
  return text;
}

// Only a status of NMEA_FALSE denies validity; an unknown status still counts as valid.
bool RMC::SaysDataValid() const {
  return Status != NMEA_FALSE;
}
