/*
 * Gathers sentences into one fix per epoch. Take turns each sentence into a partial Fix, decides
 * whether it belongs to the epoch under way, and calls Flush before Merge when it does not, so
 * that the sentence lands in the fresh epoch. Satellite counts and dated UTC moments wait in
 * members beside fix_ until Flush settles them. The caller must Flush once more after the last
 * sentence, as nothing else closes the final epoch.
 */
#include "tarvo/nmea/dispatcher/fix_epoch.h"

#include <algorithm>
#include <utility>

namespace tarvo::nmea {
namespace {

// An empty value changes nothing and leaves room for a later one, so the order of the sentences
// decides between differing values.
template <class Value>
void KeepFirst(std::optional<Value>& into, const std::optional<Value>& value) {
  if (!into) into = value;
}

void AddOnce(std::vector<std::string>& list, const std::string& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// What tells a sentence's repeat within an epoch: talker and mnemonic, and GSA's system.
std::string KindOf(const RESPONSE& decoder, const Fix& part) {
  // Talker GN with system 1 gives GNGSA1 and with system 3 GNGSA3, so the lists of several systems
  // share an epoch instead of ending it.
  std::string kind = decoder.Talker + decoder.Mnemonic;
  if (part.SystemId) kind += std::to_string(*part.SystemId);
  return kind;
}

}  // namespace

std::optional<Fix> FixEpoch::Take(const CNMEA0183& nmea) {
  // Both tests are needed: a sentence refused for its checksum still has a decoder, and before the
  // first Parse there is neither a refusal nor a decoder.
  if (nmea.LastRefusal() != ParseRefusal::kNone || nmea.LastDecoder() == nullptr)
    return std::nullopt;
  return Take(*nmea.LastDecoder());
}

std::optional<Fix> FixEpoch::Take(const RESPONSE& decoder) {
  const Fix part = FixOfSentence(decoder);
  if (part.Sentences.empty()) return std::nullopt;
  const std::string kind = KindOf(decoder, part);
  // GSV comes in several messages a cycle, all of one kind: never a repeat.
  const bool repeat =
      decoder.Mnemonic != "GSV" && std::find(kinds_.begin(), kinds_.end(), kind) != kinds_.end();
  // Both times must be present, so a sentence without one never ends an epoch here; any difference
  // counts, also a time going back.
  const bool new_time = part.TimeOfDay && fix_.TimeOfDay && *part.TimeOfDay != *fix_.TimeOfDay;
  std::optional<Fix> ended;
  if (repeat || new_time) ended = Flush();
  Merge(part, decoder.Mnemonic == "GSV" ? std::string() : kind);
  return ended;
}

void FixEpoch::Merge(const Fix& part, const std::string& kind) {
  // An empty kind is not recorded, so it can never count as a repeat. The kMaxKinds caps bound the
  // lists however many differing sentences one epoch brings.
  if (!kind.empty() && kinds_.size() < kMaxKinds) kinds_.push_back(kind);
  for (const std::string& talker : part.Talkers)
    if (fix_.Talkers.size() < kMaxKinds) AddOnce(fix_.Talkers, talker);
  for (const std::string& sentence : part.Sentences)
    if (fix_.Sentences.size() < kMaxKinds) AddOnce(fix_.Sentences, sentence);

  const bool gga = part.Sentences.front() == "GGA";
  const bool gsa = part.Sentences.front() == "GSA";
  const bool gsv = part.Sentences.front() == "GSV";
  if (gga) KeepFirst(used_by_gga_, part.SatellitesUsed);
  const std::string& mnemonic = part.Sentences.front();
  if (mnemonic == "RMC" || mnemonic == "ZDA") KeepFirst(dated_utc_, part.Utc);
  // Lists of 7 and 5 satellites give 12; a GSA without a count leaves the sum as it was.
  if (gsa && part.SatellitesUsed) used_by_gsa_ = used_by_gsa_.value_or(0) + *part.SatellitesUsed;
  if (gsv && part.SatellitesInView) {
    const std::string& talker = part.Talkers.front();
    const auto found = std::find_if(in_view_.begin(), in_view_.end(),
                                    [&](const auto& entry) { return entry.first == talker; });
    if (found != in_view_.end())
      found->second = std::max(found->second, *part.SatellitesInView);
    else if (in_view_.size() < kMaxKinds)
      in_view_.emplace_back(talker, *part.SatellitesInView);
  }
  // The fix mode of a 3-D fix in one system and none in another is 3-D.
  if (part.FixMode && (!fix_.FixMode || *part.FixMode > *fix_.FixMode)) fix_.FixMode = part.FixMode;

  KeepFirst(fix_.TimeOfDay, part.TimeOfDay);
  KeepFirst(fix_.Utc, part.Utc);
  KeepFirst(fix_.Latitude, part.Latitude);
  KeepFirst(fix_.Longitude, part.Longitude);
  KeepFirst(fix_.AltitudeMeters, part.AltitudeMeters);
  KeepFirst(fix_.GeoidSeparationMeters, part.GeoidSeparationMeters);
  KeepFirst(fix_.Quality, part.Quality);
  KeepFirst(fix_.Valid, part.Valid);
  KeepFirst(fix_.ModeIndicator, part.ModeIndicator);
  KeepFirst(fix_.PositionDilution, part.PositionDilution);
  KeepFirst(fix_.HorizontalDilution, part.HorizontalDilution);
  KeepFirst(fix_.VerticalDilution, part.VerticalDilution);
  KeepFirst(fix_.RangeRms, part.RangeRms);
  KeepFirst(fix_.SemiMajorErrorMeters, part.SemiMajorErrorMeters);
  KeepFirst(fix_.SemiMinorErrorMeters, part.SemiMinorErrorMeters);
  KeepFirst(fix_.SemiMajorOrientationDegrees, part.SemiMajorOrientationDegrees);
  KeepFirst(fix_.LatitudeErrorMeters, part.LatitudeErrorMeters);
  KeepFirst(fix_.LongitudeErrorMeters, part.LongitudeErrorMeters);
  KeepFirst(fix_.AltitudeErrorMeters, part.AltitudeErrorMeters);
  KeepFirst(fix_.SpeedMetersPerSecond, part.SpeedMetersPerSecond);
  KeepFirst(fix_.TrackDegreesTrue, part.TrackDegreesTrue);
  KeepFirst(fix_.MagneticVariationDegrees, part.MagneticVariationDegrees);
  KeepFirst(fix_.DifferentialAgeSeconds, part.DifferentialAgeSeconds);
  KeepFirst(fix_.DifferentialStationId, part.DifferentialStationId);
}

std::optional<Fix> FixEpoch::Flush() {
  if (fix_.Sentences.empty()) return std::nullopt;
  Fix fix = std::move(fix_);
  fix.SatellitesUsed = used_by_gga_ ? used_by_gga_ : used_by_gsa_;
  if (dated_utc_) fix.Utc = dated_utc_;
  // GP at 11 and GL at 8 give 19; without any count the member stays empty rather than 0.
  if (!in_view_.empty()) {
    int in_view = 0;
    for (const auto& entry : in_view_) in_view += entry.second;
    fix.SatellitesInView = in_view;
  }
  // A moved-from optional still holds a value, so without this fresh Fix the old epoch's values
  // would win in KeepFirst over the next one's.
  fix_ = Fix();
  kinds_.clear();
  used_by_gga_.reset();
  used_by_gsa_.reset();
  dated_utc_.reset();
  in_view_.clear();
  return fix;
}

}  // namespace tarvo::nmea
