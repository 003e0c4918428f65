/*
 * Maps the fix sentence to members, words it in English and judges whether its data is valid.
 * Numeric members are plain values, so a zero alone cannot tell an empty field from a sent 0; the
 * wording and the validity test therefore ask about the field by number. Those numbers must stay
 * in step with the table.
 */
#include "tarvo/nmea/sentences/gga.h"

#include "tarvo/nmea/core/fix_words.h"
#include "tarvo/nmea/core/utc_field_rows.h"
#include "tarvo/nmea/core/value_words.h"

using namespace tarvo::nmea;

namespace {

// The fix quality in words: 4 and 5 are the working states of a survey receiver (RTK fixed
// and float), so every defined quality has its own.
const char* QualityWords(int quality) {
  // Quality 0 and unlisted values share the default. The results are string literals, so the
  // pointers stay valid after the call.
  switch (quality) {
    case 1:
      return "based upon a GPS fix";
    case 2:
      return "based upon a differential GPS fix";
    case 3:
      return "based upon a PPS fix";
    case 4:
      return "based upon an RTK fixed solution";
    case 5:
      return "based upon an RTK float solution";
    case 6:
      return "based upon an estimated (dead reckoning) fix";
    case 7:
      return "based upon a manually entered position";
    case 8:
      return "based upon a simulated fix";
    default:
      return "a GPS fix was not available";
  }
}

}  // namespace

GGA::GGA() : TableDecoder("GGA") {
  TalkerId = "GP";  // the one decoder that writes a talker of its own
  Empty();
}

const FieldTable<GGA>& GGA::Fields() {
  // Field 1 feeds three rows: the text as sent, the time of day and the dated moment. The position
  // spans fields 2 to 5, and the fixed M units take 10 and 12.
  static const FieldTable<GGA> table{
      TimeTextField(&GGA::UtcText, 1, "UtcText"),
      TimeField(&GGA::FixTime, 1, "FixTime"),
      PositionField(&GGA::Position, 2, "Position"),
      IntegerField(&GGA::FixQuality, 6, "FixQuality"),
      IntegerField(&GGA::SatellitesInUse, 7, "SatellitesInUse"),
      DoubleField(&GGA::HorizontalDilution, 8, "HorizontalDilution"),
      DoubleField(&GGA::AltitudeMeters, 9, "AltitudeMeters"),
      FixedText("M"),
      DoubleField(&GGA::GeoidSeparationMeters, 11, "GeoidSeparationMeters"),
      FixedText("M"),
      DoubleField(&GGA::DifferentialAgeSeconds, 13, "DifferentialAgeSeconds"),
      IntegerField(&GGA::DifferentialStationId, 14, "DifferentialStationId"),
      UtcTimeField(&GGA::Utc, 1, "Utc"),
  };
  return table;
}

std::string GGA::PlainEnglish() const {
  std::string text = FixOpeningWords(*this, FixTime, 1) + FixPositionWords(*this);
  text += Position.PlainEnglish();
  text += ", ";
  // An empty quality field gets words of its own, so it is not reported as quality 0. With quality
  // 1 and 8 satellites the text ends "based upon a GPS fix, 8 satellites are in use."
  text += IsFieldGiven(*this, 6) ? QualityWords(FixQuality) : "the fix quality is not available";
  text +=
      WordsIfPresent(IsFieldGiven(*this, 7), ", the number of satellites in use is not available.",
                     ", %d satellites are in use.", SatellitesInUse);
  return text;
}

bool GGA::SaysDataValid() const {
  // FixQuality starts at 0, so the presence test keeps a missing field from counting as a reported
  // lack of fix.
  return !(IsFieldPresent(6) && FixQuality == 0);
}
