#include "tarvo/nmea/dispatcher/receiver_status.h"

#include <algorithm>
#include <map>

#include "tarvo/nmea/core/gnss_words.h"

namespace tarvo::nmea {
namespace {

std::string WithoutLineEnd(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

}  // namespace

std::string SystemOfSatellite(const std::string& system, int number) {
  if (!system.empty() && system != "GNSS") return system;
  if (number >= 1 && number <= 32) return "GPS";
  if (number >= 33 && number <= 64) return "SBAS";
  if (number >= 65 && number <= 96) return "GLONASS";
  return "GNSS";
}

void ReceiverStatus::Take(const ReceivedPiece& piece) {
  switch (piece.kind) {
    case ReceivedPiece::kSentence:
      KeepLine(piece.bytes);
      TakeSentence(piece);
      break;
    case ReceivedPiece::kNoise:
      // A blank line is noise too, but says nothing worth showing.
      if (!WithoutLineEnd(piece.bytes).empty()) KeepLine(piece.bytes);
      ++noise_pieces_;
      break;
    case ReceivedPiece::kReply:
      // "@", code, length, the data and the sum, as the splitter took it whole; a piece made
      // otherwise and too short to be one is passed over.
      if (piece.bytes.size() >= 4)
        last_reply_ =
            ReplyStatus{static_cast<unsigned char>(piece.bytes[1]), piece.bytes.size() - 4};
      break;
    case ReceivedPiece::kNoReply:
      last_reply_ = ReplyStatus{piece.command, std::nullopt};
      break;
    case ReceivedPiece::kDeviceLost:
      away_since_ = piece.arrival;
      break;
    case ReceivedPiece::kDeviceBack:
      if (away_since_) last_absence_ = piece.arrival - *away_since_;
      away_since_.reset();
      break;
  }
}

void ReceiverStatus::TakeSentence(const ReceivedPiece& piece) {
  ++sentences_;
  nmea_ << piece.Sentence().c_str();
  if (!nmea_.Parse()) return;
  EndEpoch(epoch_.Take(nmea_));
  if (nmea_.LastDecoder() == &nmea_.GSADecoder) TakeUsed(nmea_);
}

void ReceiverStatus::Flush() {
  EndEpoch(epoch_.Flush());
}

void ReceiverStatus::EndEpoch(std::optional<Fix> fix) {
  if (!fix) return;
  latest_fix_ = std::move(fix);
  used_ = std::move(used_under_way_);
  used_under_way_.clear();
}

void ReceiverStatus::TakeUsed(const CNMEA0183& nmea) {
  const GSA& gsa = nmea.GSADecoder;
  const std::string system =
      gsa.SystemId ? SystemIdWords(*gsa.SystemId) : SystemOfTalker(gsa.Talker);
  for (const int number : gsa.SatelliteNumbers) {
    if (number <= 0 || used_under_way_.size() >= kMostUsed) continue;
    const UsedSatellite used{SystemOfSatellite(system, number), number};
    if (std::find(used_under_way_.begin(), used_under_way_.end(), used) == used_under_way_.end())
      used_under_way_.push_back(used);
  }
}

void ReceiverStatus::KeepLine(const std::string& bytes) {
  std::string line = WithoutLineEnd(bytes.substr(0, kLongestLine + 2));
  if (line.size() > kLongestLine) line.resize(kLongestLine);
  for (char& character : line)
    if (character < ' ' || character > '~') character = '.';
  last_line_ = std::move(line);
}

std::vector<ConstellationStatus> ReceiverStatus::Constellations() const {
  std::map<std::string, std::map<int, StatusSatellite>> skies;
  for (const SatelliteView& view : nmea_.SkyView()) {
    for (const SkySatellite& seen : view.Satellites) {
      StatusSatellite& satellite = skies[SystemOfSatellite(view.System, seen.Number)][seen.Number];
      satellite.Number = seen.Number;
      if (seen.Elevation) satellite.Elevation = seen.Elevation;
      if (seen.Azimuth) satellite.Azimuth = seen.Azimuth;
      if (seen.SignalToNoise &&
          (!satellite.SignalToNoise || *seen.SignalToNoise > *satellite.SignalToNoise))
        satellite.SignalToNoise = seen.SignalToNoise;
    }
  }
  for (const auto& [system, number] : used_) skies[system];  // a system used but not in view
  std::vector<ConstellationStatus> constellations;
  for (auto& [system, satellites] : skies) {
    ConstellationStatus constellation;
    constellation.System = system;
    for (auto& [number, satellite] : satellites) {
      satellite.Used =
          std::find(used_.begin(), used_.end(), UsedSatellite{system, number}) != used_.end();
      constellation.Satellites.push_back(satellite);
    }
    constellation.InView = static_cast<int>(constellation.Satellites.size());
    constellation.Used =
        static_cast<int>(std::count_if(used_.begin(), used_.end(), [&](const UsedSatellite& used) {
          return used.first == system;
        }));
    constellations.push_back(std::move(constellation));
  }
  return constellations;
}

}  // namespace tarvo::nmea
