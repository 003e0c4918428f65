#include "tools/tarvo/sentence_report.h"

#include <algorithm>
#include <optional>

#include "tools/tarvo/ais_json.h"
#include "tools/tarvo/member_json.h"

namespace tarvo::tool {
namespace {

bool HasOnlyPrintableCharacters(const std::string& line) {
  return std::all_of(line.begin(), line.end(),
                     [](unsigned char c) { return c >= 0x20 && c < 0x7F; });
}

template <class Value>
nlohmann::ordered_json OrNull(const std::optional<Value>& value) {
  return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

// The satellites of a completed sky view, one object each.
nlohmann::ordered_json SatellitesAsJson(const tarvo::nmea::SatelliteView& view) {
  nlohmann::ordered_json satellites = nlohmann::ordered_json::array();
  for (const tarvo::nmea::SkySatellite& satellite : view.Satellites) {
    nlohmann::ordered_json json;
    json["system"] = satellite.System.empty() ? nlohmann::ordered_json(nullptr)
                                              : nlohmann::ordered_json(satellite.System);
    json["prn"] = satellite.Number;
    json["elevation"] = OrNull(satellite.Elevation);
    json["azimuth"] = OrNull(satellite.Azimuth);
    json["snr"] = OrNull(satellite.SignalToNoise);
    json["signal"] = OrNull(satellite.SignalId);
    satellites.push_back(std::move(json));
  }
  return satellites;
}

}  // namespace

void SentenceReporter::Line(std::string line) {
  EndNoiseLine();
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  if (line.empty()) {
    ++per_status_["blank"];
    return;
  }
  // Every line that starts like a sentence gets a report, whatever becomes of it.
  if (line.front() != '$' && line.front() != '!') {
    ++per_status_["not NMEA"];
    return;
  }
  if (!HasOnlyPrintableCharacters(line)) return FramingError(line);
  nmea_ << (line + "\r\n").c_str();

  const std::string address = nmea_.Sentence.Field(0);
  nmea_.Parse();
  switch (nmea_.LastRefusal()) {
    case ParseRefusal::kNone:
      return Report("decoded", "", nmea_.LastDecoder(), address);
    case ParseRefusal::kUnknownType:
      return Report("unknown", "", nullptr, address);
    default:
      return Report("refused", nmea_.LastRefusalText(), nmea_.LastDecoder(), address);
  }
}

void SentenceReporter::FramingError(const std::string& line) {
  EndNoiseLine();
  ReportFramingError(line.size());
}

void SentenceReporter::ReportFramingError(std::size_t length) {
  ++per_status_["framing error"];
  if (options_.json) {
    nlohmann::ordered_json json;
    json["status"] = "framing error";
    json["length"] = length;
    out_ << json.dump() << "\n";
  } else {
    out_ << "framing error: a line of " << length << " bytes that no sentence forms\n";
  }
}

void SentenceReporter::Piece(const ReceivedPiece& piece) {
  switch (piece.kind) {
    case ReceivedPiece::kSentence:
      return Line(piece.bytes);
    case ReceivedPiece::kNoise:
      return Noise(piece.bytes);
    case ReceivedPiece::kReply:
      EndNoiseLine();
      ++per_status_["reply"];
      return;
    default:
      return;
  }
}

void SentenceReporter::Noise(const std::string& bytes) {
  if (bytes.empty()) return;
  const bool starts_sentence = bytes.front() == '$' || bytes.front() == '!';
  if (noise_line_ended_ || starts_sentence) {
    EndNoiseLine();
    noise_like_sentence_ = starts_sentence;
  }
  noise_length_ += bytes.size();
  noise_line_ended_ = bytes.back() == '\n';
  if (noise_line_ended_) EndNoiseLine();
}

void SentenceReporter::EndNoiseLine() {
  noise_line_ended_ = true;
  if (noise_length_ == 0) return;
  if (noise_like_sentence_)
    ReportFramingError(noise_length_);
  else
    ++per_status_["not NMEA"];
  noise_length_ = 0;
}

void SentenceReporter::Report(const std::string& status, const std::string& reason,
                              RESPONSE* decoder, const std::string& address) {
  ++per_status_[status];
  const std::string mnemonic = CNMEA0183::MnemonicOf(address);
  ++per_mnemonic_[mnemonic];

  std::string written;
  if (options_.write && status == "decoded") {
    CSENTENCE sentence;
    decoder->Write(sentence);
    written = sentence.Text;
    while (!written.empty() && (written.back() == '\n' || written.back() == '\r'))
      written.pop_back();
  }

  if (options_.json) {
    nlohmann::ordered_json json;
    json["address"] = address;
    json["talker"] = RESPONSE::TalkerOf(address);
    json["mnemonic"] = mnemonic;
    json["status"] = status;
    if (!reason.empty()) json["reason"] = reason;
    if (status == "decoded" && decoder->SentenceTime)
      json["utc"] = tarvo::nmea::IsoText(*decoder->SentenceTime);
    if (status == "decoded") {
      if (!nmea_.PlainEnglishText.empty()) json["text"] = nmea_.PlainEnglishText;
      json["members"] = MembersAsJson(*decoder);
      if (options_.write) json["written"] = written;
      if (const tarvo::nmea::SatelliteView* view = nmea_.LastSkyViewCompleted())
        json["satellites"] = SatellitesAsJson(*view);
      if (const tarvo::nmea::ais::AisMessage* message = nmea_.LastAisMessage())
        json["ais"] = AisMessageAsJson(*message);
      if (nmea_.LastAisRefusal() != tarvo::nmea::ais::PayloadRefusal::kNone)
        json["ais_refused"] = tarvo::nmea::ais::PayloadRefusalText(nmea_.LastAisRefusal());
    }
    out_ << json.dump() << "\n";
  } else if (status == "decoded") {
    out_ << address << "  ";
    if (const tarvo::nmea::ais::AisMessage* message = nmea_.LastAisMessage())
      out_ << message->PlainEnglish() << "\n";
    else if (nmea_.LastAisRefusal() != tarvo::nmea::ais::PayloadRefusal::kNone)
      out_ << nmea_.PlainEnglishText
           << " No AIS message: " << tarvo::nmea::ais::PayloadRefusalText(nmea_.LastAisRefusal())
           << ".\n";
    else if (!nmea_.PlainEnglishText.empty())
      out_ << nmea_.PlainEnglishText << "\n";
    else
      out_ << MembersAsJson(*decoder).dump() << "\n";
  } else if (status == "refused") {
    out_ << address << "  refused: " << reason << "\n";
  } else {
    out_ << address << "  unknown sentence type\n";
  }
  if (options_.write && !options_.json && status == "decoded") out_ << written << "\n";
}

int SentenceReporter::Count(const std::string& status) const {
  const auto found = per_status_.find(status);
  return found == per_status_.end() ? 0 : found->second;
}

void SentenceReporter::PrintStatistics() {
  EndNoiseLine();
  out_ << "\nsentences by type:\n";
  for (const auto& [mnemonic, count] : per_mnemonic_)
    out_ << "  " << mnemonic << " " << count << "\n";
  out_ << "lines by status:\n";
  for (const auto& [status, count] : per_status_) out_ << "  " << status << " " << count << "\n";
}

}  // namespace tarvo::tool
