/*
 * Writes a fix as ordered JSON, with keys in the order they are assigned here. FixAsJson puts the
 * class, talkers and sentences in front of the members that FixKeysAsJson collects, and
 * FixTimeText gives the time alone as text.
 */
#include "tools/tarvo/fix_json.h"

#include "tarvo/nmea/core/gnss_words.h"

namespace tarvo::tool {
namespace {

using Json = nlohmann::ordered_json;

// A missing value leaves no key at all, not a null, so readers must test for the key.
template <class Value>
void PutIfHeld(Json& json, const char* key, const std::optional<Value>& value) {
  if (value) json[key] = *value;
}

}  // namespace

std::string FixTimeText(const tarvo::nmea::Fix& fix) {
  using namespace tarvo::nmea;
  if (fix.Utc) return IsoText(*fix.Utc);
  // The date and the "T" take 11 characters, so the cut starts at the hour: "2026-12-15T09:30:00Z"
  // becomes "09:30:00Z".
  if (fix.TimeOfDay) return IsoText(UtcTime(*fix.TimeOfDay)).substr(11);
  return {};
}

Json FixKeysAsJson(const tarvo::nmea::Fix& fix) {
  using namespace tarvo::nmea;
  // Made an object from the start, so a fix that holds nothing gives {} and not null, on which the
  // update in FixAsJson would throw.
  Json json = Json::object();
  // The time of day alone, as ISO 8601 writes a time: "09:30:00.25Z".
  if (fix.TimeOfDay) json["time"] = IsoText(UtcTime(*fix.TimeOfDay)).substr(11);
  if (fix.Utc) json["utc"] = IsoText(*fix.Utc);
  PutIfHeld(json, "lat", fix.Latitude);
  PutIfHeld(json, "lon", fix.Longitude);
  PutIfHeld(json, "alt", fix.AltitudeMeters);
  PutIfHeld(json, "geoid_separation", fix.GeoidSeparationMeters);
  // Members written as words are tested by hand, because PutIfHeld stores a value as it is.
  if (fix.Quality) json["quality"] = FixQualityWord(*fix.Quality);
  PutIfHeld(json, "valid", fix.Valid);
  if (fix.ModeIndicator) json["mode"] = ModeIndicatorWords(*fix.ModeIndicator);
  if (fix.FixMode) json["fix_mode"] = FixModeWord(*fix.FixMode);
  if (fix.SystemId) json["system"] = SystemIdWords(*fix.SystemId);
  PutIfHeld(json, "satellites_used", fix.SatellitesUsed);
  PutIfHeld(json, "satellites_in_view", fix.SatellitesInView);
  PutIfHeld(json, "pdop", fix.PositionDilution);
  PutIfHeld(json, "hdop", fix.HorizontalDilution);
  PutIfHeld(json, "vdop", fix.VerticalDilution);
  PutIfHeld(json, "rms", fix.RangeRms);
  PutIfHeld(json, "semi_major", fix.SemiMajorErrorMeters);
  PutIfHeld(json, "semi_minor", fix.SemiMinorErrorMeters);
  PutIfHeld(json, "orientation", fix.SemiMajorOrientationDegrees);
  PutIfHeld(json, "lat_error", fix.LatitudeErrorMeters);
  PutIfHeld(json, "lon_error", fix.LongitudeErrorMeters);
  PutIfHeld(json, "alt_error", fix.AltitudeErrorMeters);
  PutIfHeld(json, "speed", fix.SpeedMetersPerSecond);
  PutIfHeld(json, "track", fix.TrackDegreesTrue);
  PutIfHeld(json, "magnetic_variation", fix.MagneticVariationDegrees);
  PutIfHeld(json, "dgps_age", fix.DifferentialAgeSeconds);
  PutIfHeld(json, "dgps_station", fix.DifferentialStationId);
  return json;
}

Json FixAsJson(const tarvo::nmea::Fix& fix) {
  Json json;
  json["class"] = "fix";
  json["talkers"] = fix.Talkers;
  json["sentences"] = fix.Sentences;
  // None of these keys is "class", "talkers" or "sentences", so update only appends.
  json.update(FixKeysAsJson(fix));
  return json;
}

}  // namespace tarvo::tool
