/*
 * Turns one decoded sentence into a Fix, judges whether its position can be used, and words it for
 * people. FixOfSentence tries the decoder against the supported sentence types; the matching From
 * function copies what that sentence offers, converting speeds to metres per second, and the
 * talker, mnemonic and moment are added afterwards. Absent readings stay empty optionals instead
 * of becoming zero, and both HasUsablePosition and DescribeFix depend on that difference.
 * IsUsablePosition judges the decoder before a position is copied, whereas HasUsablePosition
 * judges the finished Fix.
 */
#include "tarvo/nmea/dispatcher/fix.h"

#include <algorithm>
#include <cmath>

#include "tarvo/nmea/core/utc_fields.h"
#include "tarvo/nmea/sentences/gga.h"
#include "tarvo/nmea/sentences/gll.h"
#include "tarvo/nmea/sentences/gsa.h"
#include "tarvo/nmea/sentences/gst.h"
#include "tarvo/nmea/sentences/gsv.h"
#include "tarvo/nmea/sentences/rmc.h"
#include "tarvo/nmea/sentences/vtg.h"
#include "tarvo/nmea/sentences/zda.h"
#include "tarvo/platform/format.h"

namespace tarvo::nmea {
namespace {

// A knot is 1852 metres per hour, so 10 knots come to about 5.144 m/s.
constexpr double kMetersPerSecondPerKnot = 1852.0 / 3600.0;

// The value when data field `field` of the sentence carried one.
template <class Value>
std::optional<Value> IfPresent(const RESPONSE& decoder, int field, Value value) {
  if (!decoder.IsFieldPresent(field)) return std::nullopt;
  return value;
}

void TakePosition(const RESPONSE& decoder, const LATLONG& position, Fix& fix) {
  // Latitude and longitude are set together or not at all, so half a position never enters the fix
  // from here.
  if (!IsUsablePosition(decoder, position)) return;
  fix.Latitude = position.Latitude.SignedDecimalDegrees();
  fix.Longitude = position.Longitude.SignedDecimalDegrees();
}

std::optional<bool> ValidOf(_NMEA0183_BOOLEAN status) {
  // An unknown status stays empty, so that it is not mistaken for a sentence that calls its data
  // invalid.
  if (status == NMEA_UNKNOWN) return std::nullopt;
  return status == NMEA_TRUE;
}

void FromGga(const GGA& gga, Fix& fix) {
  fix.TimeOfDay = TimeOfDayOfField(gga.UtcText);
  TakePosition(gga, gga.Position, fix);
  fix.Quality = IfPresent(gga, 6, gga.FixQuality);
  fix.SatellitesUsed = IfPresent(gga, 7, gga.SatellitesInUse);
  fix.HorizontalDilution = IfPresent(gga, 8, gga.HorizontalDilution);
  fix.AltitudeMeters = IfPresent(gga, 9, gga.AltitudeMeters);
  fix.GeoidSeparationMeters = IfPresent(gga, 11, gga.GeoidSeparationMeters);
  fix.DifferentialAgeSeconds = IfPresent(gga, 13, gga.DifferentialAgeSeconds);
  fix.DifferentialStationId = IfPresent(gga, 14, gga.DifferentialStationId);
}

void FromRmc(const RMC& rmc, Fix& fix) {
  fix.TimeOfDay = TimeOfDayOfField(rmc.UtcText);
  fix.Valid = ValidOf(rmc.Status);
  TakePosition(rmc, rmc.Position, fix);
  if (rmc.IsFieldPresent(7)) fix.SpeedMetersPerSecond = rmc.SpeedKnots * kMetersPerSecondPerKnot;
  fix.TrackDegreesTrue = IfPresent(rmc, 8, rmc.TrackDegreesTrue);
  // West is negative: 3.1 degrees west is stored as -3.1. Without a known direction the sign would
  // be a guess, so the variation is left unset.
  if (rmc.IsFieldPresent(10) && rmc.VariationDirection != EW_UNKNOWN)
    fix.MagneticVariationDegrees =
        rmc.VariationDirection == WEST ? -rmc.MagneticVariation : rmc.MagneticVariation;
  fix.ModeIndicator = rmc.ModeIndicator;
}

void FromGll(const GLL& gll, Fix& fix) {
  TakePosition(gll, gll.Position, fix);
  fix.TimeOfDay = TimeOfDayOfField(gll.UtcText);
  fix.Valid = ValidOf(gll.Status);
  fix.ModeIndicator = gll.ModeIndicator;
}

void FromGsa(const GSA& gsa, Fix& fix) {
  fix.FixMode = IfPresent(gsa, 2, gsa.FixMode);
  // Zero marks an unused slot, so the satellites used are the nonzero numbers. Unlike the fields
  // read through IfPresent, this is set even when every slot is zero, and then gives 0.
  fix.SatellitesUsed = static_cast<int>(std::count_if(
      gsa.SatelliteNumbers.begin(), gsa.SatelliteNumbers.end(), [](int n) { return n != 0; }));
  fix.PositionDilution = IfPresent(gsa, 15, gsa.PositionDilution);
  fix.HorizontalDilution = IfPresent(gsa, 16, gsa.HorizontalDilution);
  fix.VerticalDilution = IfPresent(gsa, 17, gsa.VerticalDilution);
  fix.SystemId = gsa.SystemId;
}

void FromGst(const GST& gst, Fix& fix) {
  fix.TimeOfDay = TimeOfDayOfField(gst.UtcText);
  fix.RangeRms = gst.RangeRms;
  fix.SemiMajorErrorMeters = gst.SemiMajorErrorMeters;
  fix.SemiMinorErrorMeters = gst.SemiMinorErrorMeters;
  fix.SemiMajorOrientationDegrees = gst.SemiMajorOrientationDegrees;
  fix.LatitudeErrorMeters = gst.LatitudeErrorMeters;
  fix.LongitudeErrorMeters = gst.LongitudeErrorMeters;
  fix.AltitudeErrorMeters = gst.AltitudeErrorMeters;
}

void FromVtg(const VTG& vtg, Fix& fix) {
  // Speed has two possible sources here: 36 km/h divided by 3.6 gives the same 10 m/s that the
  // knots field would give after conversion. When both fields are absent, the speed stays unset.
  fix.TrackDegreesTrue = IfPresent(vtg, 1, vtg.TrackDegreesTrue);
  // Knots when given, else kilometres per hour.
  if (vtg.IsFieldPresent(5))
    fix.SpeedMetersPerSecond = vtg.SpeedKnots * kMetersPerSecondPerKnot;
  else if (vtg.IsFieldPresent(7))
    fix.SpeedMetersPerSecond = vtg.SpeedKilometersPerHour / 3.6;
  fix.ModeIndicator = vtg.ModeIndicator;
}

void FromZda(const ZDA& zda, Fix& fix) {
  fix.TimeOfDay = TimeOfDayOfField(zda.UtcText);
}

void FromGsv(const GSV& gsv, Fix& fix) {
  fix.SatellitesInView = IfPresent(gsv, 3, gsv.SatellitesInView);
}

// Calls `take` with the decoder as `Sentence` when it is one.
template <class Sentence, class Take>
bool TakeAs(const RESPONSE& decoder, Fix& fix, Take take) {
  // A cast of a pointer gives null for another type, where a cast of a reference would throw;
  // FixOfSentence relies on this to try type after type.
  const auto* sentence = dynamic_cast<const Sentence*>(&decoder);
  if (sentence == nullptr) return false;
  take(*sentence, fix);
  return true;
}

}  // namespace

Fix FixOfSentence(const RESPONSE& decoder) {
  Fix fix;
  // The || chain stops at the first type that matches, so one From function at most fills the fix.
  // For any other decoder the fix is returned as constructed, without talker or mnemonic.
  const bool known = TakeAs<GGA>(decoder, fix, FromGga) || TakeAs<RMC>(decoder, fix, FromRmc) ||
                     TakeAs<GLL>(decoder, fix, FromGll) || TakeAs<GSA>(decoder, fix, FromGsa) ||
                     TakeAs<GST>(decoder, fix, FromGst) || TakeAs<VTG>(decoder, fix, FromVtg) ||
                     TakeAs<ZDA>(decoder, fix, FromZda) || TakeAs<GSV>(decoder, fix, FromGsv);
  if (!known) return fix;
  fix.Talkers.push_back(decoder.Talker);
  fix.Sentences.push_back(decoder.Mnemonic);
  fix.Utc = decoder.SentenceTime;
  return fix;
}

bool IsUsablePosition(const RESPONSE& decoder, const LATLONG& position) {
  return position.Latitude.IsDataValid() && position.Longitude.IsDataValid() &&
         decoder.SaysDataValid();
}

bool HasUsablePosition(const Fix& fix) {
  if (!fix.Latitude || !fix.Longitude) return false;
  // The limits themselves pass: exactly 90 or 180 degrees is still a position.
  if (std::fabs(*fix.Latitude) > 90.0 || std::fabs(*fix.Longitude) > 180.0) return false;
  // An empty optional compares unequal to any value, so a quality, status or mode that was not
  // given does not rule the position out. Only a stated quality 0, an explicit invalid status or a
  // fix mode of 1 does.
  return fix.Quality != 0 && fix.Valid != false && fix.FixMode != 1;
}

const char* FixQualityWord(int quality) {
  static const char* const kWords[] = {"no fix",    "gps",       "dgps",   "pps",       "rtk fixed",
                                       "rtk float", "estimated", "manual", "simulation"};
  // The bounds follow the nine words of the table; a new word needs the upper bound raised with
  // it.
  if (quality < 0 || quality > 8) return "unknown";
  return kWords[quality];
}

const char* FixModeWord(int fix_mode) {
  switch (fix_mode) {
    case 1:
      return "no fix";
    case 2:
      return "2d";
    case 3:
      return "3d";
    default:
      return "unknown";
  }
}

namespace {

// -33.5125 with two degree digits is 2010.75 minutes in all, which splits into 33 degrees and
// 30.75 minutes and is written "33 30.75000' S". The sign shows only in the letter, and zero takes
// the positive one.
std::string DegreesMinutesText(double degrees, int degree_digits, char positive, char negative) {
  const double size = std::fabs(degrees);
  // Rounded to the minutes shown first, so that 59.999999' becomes the next whole degree.
  const double minutes_in_all = std::round(size * 60.0 * 100000.0) / 100000.0;
  // 12.99999999 degrees rounds to 780.00000 minutes, which splits into 13 and 00.00000 instead of
  // 12 and 60.00000.
  const double whole = std::floor(minutes_in_all / 60.0);
  return platform::Format("%0*.0f %08.5f' %c", degree_digits, whole, minutes_in_all - whole * 60.0,
                          degrees < 0 ? negative : positive);
}

}  // namespace

std::string LatitudeText(double degrees) {
  return DegreesMinutesText(degrees, 2, 'N', 'S');
}

std::string LongitudeText(double degrees) {
  return DegreesMinutesText(degrees, 3, 'E', 'W');
}

std::string DescribeFix(const Fix& fix) {
  std::vector<std::string> parts;
  // The full moment is preferred. A time of day alone is put on the epoch date only to reuse
  // IsoText, and cutting the 11 characters of "1970-01-01T" leaves a text such as "09:30:00Z".
  if (fix.Utc)
    parts.push_back(IsoText(*fix.Utc));
  else if (fix.TimeOfDay)
    parts.push_back(IsoText(UtcTime(*fix.TimeOfDay)).substr(11));
  else
    parts.push_back("no time");
  if (fix.Latitude && fix.Longitude)
    parts.push_back(platform::Format("%.7f %.7f", *fix.Latitude, *fix.Longitude));
  else
    parts.push_back("no position");
  // Both branches above add one part each, so parts holds exactly the time and the position here.
  // They are joined by a space, and the list is emptied for the details, which commas separate.
  std::string text = parts[0] + " " + parts[1];
  parts.clear();
  if (fix.AltitudeMeters) parts.push_back(platform::Format("alt %.1f m", *fix.AltitudeMeters));
  if (fix.Quality) parts.push_back(FixQualityWord(*fix.Quality));
  if (fix.FixMode) parts.push_back(FixModeWord(*fix.FixMode));
  // Either count can stand alone: 7 used and 12 in view give "7 used of 12 in view", and a single
  // count gives just its own half.
  if (fix.SatellitesUsed || fix.SatellitesInView) {
    std::string satellites;
    if (fix.SatellitesUsed) satellites = platform::Format("%d used", *fix.SatellitesUsed);
    if (fix.SatellitesUsed && fix.SatellitesInView) satellites += " of ";
    if (fix.SatellitesInView) satellites += platform::Format("%d in view", *fix.SatellitesInView);
    parts.push_back(satellites);
  }
  if (fix.HorizontalDilution)
    parts.push_back(platform::Format("hdop %.1f", *fix.HorizontalDilution));
  if (fix.LatitudeErrorMeters && fix.LongitudeErrorMeters)
    parts.push_back(platform::Format("error %.3f m north, %.3f m east", *fix.LatitudeErrorMeters,
                                     *fix.LongitudeErrorMeters));
  if (fix.SpeedMetersPerSecond)
    parts.push_back(platform::Format("%.2f m/s", *fix.SpeedMetersPerSecond));
  if (fix.TrackDegreesTrue) parts.push_back(platform::Format("track %.1f", *fix.TrackDegreesTrue));
  for (const std::string& part : parts) text += ", " + part;
  return text;
}

}  // namespace tarvo::nmea
