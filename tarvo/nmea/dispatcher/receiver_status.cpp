/*
 * Folds the receiver's stream into the state that a display reads. Take sorts pieces by kind: a
 * sentence goes through the parser and then feeds the epoch and the sky track, while replies and
 * device events overwrite their own records. Pieces must come in the order received, since an
 * epoch, a run of GSA and an absence each span several of them.
 */
#include "tarvo/nmea/dispatcher/receiver_status.h"

#include <map>

namespace tarvo::nmea {
namespace {

std::string WithoutLineEnd(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

}  // namespace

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
    case ReceivedPiece::kLateReply:
      // "@", code, length, the data and the sum, as the splitter took it whole; a piece made
      // otherwise and too short to be one is passed over.
      if (piece.ReplyCode() >= 0)
        last_reply_ = ReplyStatus{piece.ReplyCode(), piece.bytes.size() - 4,
                                  piece.kind == ReceivedPiece::kLateReply, piece.unsolicited};
      break;
    case ReceivedPiece::kNoReply:
      // Length stays empty here, which tells a missing reply from one without data, whose length
      // is 0.
      last_reply_ = ReplyStatus{piece.command, std::nullopt};
      break;
    case ReceivedPiece::kDeviceLost:
      away_since_ = piece.arrival;
      break;
    case ReceivedPiece::kDeviceBack:
      // Without a loss noted before, the last absence stays as it was.
      if (away_since_) last_absence_ = piece.arrival - *away_since_;
      away_since_.reset();
      break;
  }
}

void ReceiverStatus::TakeSentence(const ReceivedPiece& piece) {
  ++sentences_;
  nmea_ << piece.Sentence().c_str();
  // A refused sentence is still counted and shown as the last line, but reaches neither the epoch
  // nor the sky.
  if (!nmea_.Parse()) return;
  EndEpoch(epoch_.Take(nmea_));
  sky_.Take(nmea_);
}

void ReceiverStatus::Flush() {
  EndEpoch(epoch_.Flush());
}

void ReceiverStatus::EndEpoch(std::optional<Fix> fix) {
  if (!fix) return;
  latest_fix_ = std::move(fix);
}

void ReceiverStatus::KeepLine(const std::string& bytes) {
  // The two spare bytes leave room for CR LF: a line of 160 characters arrives as 162 bytes and
  // loses nothing.
  std::string line = WithoutLineEnd(bytes.substr(0, kLongestLine + 2));
  if (line.size() > kLongestLine) line.resize(kLongestLine);
  for (char& character : line)
    if (character < ' ' || character > '~') character = '.';
  last_line_ = std::move(line);
}

std::vector<ConstellationStatus> ReceiverStatus::Constellations() const {
  std::map<std::string, ConstellationStatus> systems;
  for (SkyPlotSatellite& satellite : sky_.Satellites())
    systems[satellite.System].Satellites.push_back(std::move(satellite));
  // Indexing the map adds a system that is used but not in view, which then shows InView 0.
  for (const UsedSatellite& used : sky_.Used()) ++systems[used.System].Used;
  std::vector<ConstellationStatus> constellations;
  for (auto& [system, constellation] : systems) {
    constellation.System = system;
    constellation.InView = static_cast<int>(constellation.Satellites.size());
    constellations.push_back(std::move(constellation));
  }
  return constellations;
}

}  // namespace tarvo::nmea
