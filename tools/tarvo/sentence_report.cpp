/*
 * Reports what becomes of received lines, as text or JSON, and keeps counts by status and by
 * mnemonic. A line is checked, parsed by nmea_ and passed to Report, which reads the results still
 * held there. Bytes that formed no sentence are gathered until their line ends and then counted as
 * one line. When only fixes are wanted, sentences and framing errors are merely counted and the
 * epoch's fixes are printed. EndOfInput has to follow the last line, to bring out the fix still
 * being collected.
 */
#include "tools/tarvo/sentence_report.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "tarvo/nmea/core/member_description.h"
#include "tarvo/platform/terminal_text.h"
#include "tools/tarvo/ais_json.h"
#include "tools/tarvo/fix_json.h"
#include "tools/tarvo/member_json.h"

namespace tarvo::tool {
namespace {

// Takes off a whole run of CR and LF, so "\r\n", "\n" and "\r\r\n" all leave the same text.
std::string WithoutLineEnd(std::string text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  return text;
}

// "$" starts ordinary sentences and "!" encapsulated ones, such as those that carry AIS.
bool StartsLikeSentence(const std::string& line) {
  return !line.empty() && (line.front() == '$' || line.front() == '!');
}

// Accepts 0x20 to 0x7E, so a tab, a NUL or any byte from 0x80 up fails. An empty line passes.
bool HasOnlyPrintableCharacters(const std::string& line) {
  return std::all_of(line.begin(), line.end(),
                     [](unsigned char c) { return c >= 0x20 && c < 0x7F; });
}

// Writes null for an absent value, so that the key is there in every object and a reader can tell
// "not reported" from 0.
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

// Pending noise is closed first, so that reports keep the order in which the bytes came.
void SentenceReporter::Line(std::string line) {
  EndNoiseLine();
  line = WithoutLineEnd(std::move(line));
  // Every line that starts like a sentence gets a report, whatever becomes of it.
  if (!StartsLikeSentence(line)) return CountNonSentence(line);
  if (!HasOnlyPrintableCharacters(line)) return FramingError(line);
  // The line end taken off above is put back for the parser. c_str() would cut the line at a NUL,
  // which the check before has ruled out.
  nmea_ << (line + "\r\n").c_str();

  // A line without a comma or "*" is all address: without its line end, so that its report
  // stays one line.
  const std::string address = WithoutLineEnd(nmea_.Sentence.Field(0));
  // The outcome stays in nmea_, where the epoch, the switch and Report read it. No other sentence
  // may be parsed before Report returns.
  nmea_.Parse();
  if (options_.fixes) ReportFix(epoch_.Take(nmea_));
  switch (nmea_.LastRefusal()) {
    case ParseRefusal::kNone:
      return Report("decoded", "", nmea_.LastDecoder(), address);
    case ParseRefusal::kUnknownType:
      return Report("unknown", "", nullptr, address);
    default:
      return Report("refused", nmea_.LastRefusalText(), nmea_.LastDecoder(), address);
  }
}

// Also gets the first two bytes of a noise line, line end included, which is why "\r\n" and a lone
// CR or LF count as blank. Two bytes are enough to tell the cases apart.
void SentenceReporter::CountNonSentence(const std::string& line) {
  if (line.empty() || line == "\r" || line == "\n" || line == "\r\n")
    ++per_status_["blank"];
  else if (line.front() == '#')
    ++per_status_["comment"];
  else
    ++per_status_["not NMEA"];
}

void SentenceReporter::FramingError(const std::string& line) {
  EndNoiseLine();
  ReportFramingError(line.size());
}

// Serves whole lines and gathered noise alike, so it takes only a length. The error is counted
// before the return, so the statistics have it even when only fixes are printed.
void SentenceReporter::ReportFramingError(std::size_t length) {
  ++per_status_["framing error"];
  if (options_.fixes) return;
  if (options_.json) {
    nlohmann::ordered_json json;
    json["class"] = "sentence";
    json["status"] = "framing error";
    json["length"] = length;
    out_ << json.dump() << "\n";
  } else {
    out_ << "framing error: a line of " << length << " bytes that no sentence forms\n";
  }
}

// A reply ends a noise line and is counted, but not printed. Other kinds leave even a pending
// noise line as it is.
void SentenceReporter::Piece(const ReceivedPiece& piece) {
  switch (piece.kind) {
    case ReceivedPiece::kSentence:
      return Line(piece.bytes);
    case ReceivedPiece::kNoise:
      return Noise(piece.bytes);
    case ReceivedPiece::kReply:
    case ReceivedPiece::kLateReply:
      EndNoiseLine();
      ++per_status_["reply"];
      return;
    default:
      return;
  }
}

// One bad line can arrive in several pieces, whose lengths add up until a line end: "$GP" and then
// "xx\n" give one framing error of 6 bytes.
void SentenceReporter::Noise(const std::string& bytes) {
  if (bytes.empty()) return;
  // A piece that starts like a sentence opens a new line even if the one before had no line end.
  // Only the first piece of a line sets noise_start_, which later decides how the line is counted.
  if (noise_line_ended_ || StartsLikeSentence(bytes)) {
    EndNoiseLine();
    noise_start_ = bytes.substr(0, 2);
  }
  noise_length_ += bytes.size();
  noise_line_ended_ = bytes.back() == '\n' || bytes.back() == '\r';  // LF, CR LF or CR
  if (noise_line_ended_) EndNoiseLine();
}

// May be called at any time: without pending bytes it counts nothing. The flag is set even then,
// so that the next noise piece records its own start and does not join an earlier line.
void SentenceReporter::EndNoiseLine() {
  noise_line_ended_ = true;
  if (noise_length_ == 0) return;
  if (StartsLikeSentence(noise_start_))
    ReportFramingError(noise_length_);
  else
    CountNonSentence(noise_start_);
  noise_length_ = 0;
  noise_start_.clear();
}

// `decoder` is null for an unknown type and is used only when the status is "decoded". Both counts
// are raised before any return, so they cover sentences that are not printed.
void SentenceReporter::Report(const std::string& status, const std::string& reason,
                              RESPONSE* decoder, const std::string& address) {
  ++per_status_[status];
  const std::string mnemonic = CNMEA0183::MnemonicOf(address);
  ++per_mnemonic_[mnemonic];
  if (options_.fixes) return;  // the epoch reports it

  std::string written;
  // Composes the sentence anew from the decoded members. Its line end comes off, as the text
  // output adds its own and JSON needs none.
  if (options_.write && status == "decoded") {
    CSENTENCE sentence;
    decoder->Write(sentence);
    written = WithoutLineEnd(sentence.Text);
  }

  if (options_.json) {
    nlohmann::ordered_json json;
    json["class"] = "sentence";
    json["address"] = address;
    json["talker"] = RESPONSE::TalkerOf(address);
    json["mnemonic"] = mnemonic;
    json["status"] = status;
    if (!reason.empty()) json["reason"] = reason;
    if (status == "decoded" && decoder->SentenceTime)
      json["utc"] = tarvo::nmea::IsoText(*decoder->SentenceTime);
    if (status == "decoded") {
      if (!nmea_.PlainEnglishText.empty()) json["text"] = nmea_.PlainEnglishText;
      // Merges the fix's keys into the top level of the object, where a key of the same name would
      // replace one set above.
      json.update(FixKeysAsJson(tarvo::nmea::FixOfSentence(*decoder)));
      json["members"] = MembersAsJson(*decoder);
      if (options_.write) json["written"] = written;
      // A sky view can take several GSV messages, so the satellites appear only with the sentence
      // that completed it.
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
    // A vessel's name and call sign are text from outside, as is the sentence itself.
    if (const tarvo::nmea::ais::AisMessage* message = nmea_.LastAisMessage())
      out_ << platform::TerminalSafe(message->PlainEnglish()) << "\n";
    else if (nmea_.LastAisRefusal() != tarvo::nmea::ais::PayloadRefusal::kNone)
      out_ << platform::TerminalSafe(nmea_.PlainEnglishText)
           << " No AIS message: " << tarvo::nmea::ais::PayloadRefusalText(nmea_.LastAisRefusal())
           << ".\n";
    else
      out_ << tarvo::nmea::DescribeSentence(*decoder) << "\n";
  } else if (status == "refused") {
    out_ << address << "  refused: " << reason << "\n";
  } else {
    out_ << address << "  unknown sentence type\n";
  }
  if (options_.write && !options_.json && status == "decoded") out_ << written << "\n";
}

// Looks up with find, since operator[] would add a zero entry that the statistics would then list.
int SentenceReporter::Count(const std::string& status) const {
  const auto found = per_status_.find(status);
  return found == per_status_.end() ? 0 : found->second;
}

void SentenceReporter::ReportFix(const std::optional<tarvo::nmea::Fix>& fix) {
  if (!fix) return;
  if (options_.json)
    out_ << FixAsJson(*fix).dump() << "\n";
  else
    out_ << tarvo::nmea::DescribeFix(*fix) << "\n";
}

// A fix is otherwise given out while later sentences are taken, so the last one has to be flushed.
// Noise without a line end is closed first.
void SentenceReporter::EndOfInput() {
  EndNoiseLine();
  if (options_.fixes) ReportFix(epoch_.Flush());
}

// In JSON the statistics go to out_ after the reports, and `text_out` is used only for text.
// Pending noise is closed first so that it is counted. The dropped count appears only if it was
// set, even when it is 0.
void SentenceReporter::PrintStatistics(std::ostream& text_out) {
  EndNoiseLine();
  if (options_.json) {
    nlohmann::ordered_json json;
    json["class"] = "stats";
    json["sentences"] = per_mnemonic_;
    json["lines"] = per_status_;
    if (dropped_) json["dropped"] = *dropped_;
    out_ << json.dump() << "\n";
    return;
  }
  text_out << "sentences by type:\n";
  for (const auto& [mnemonic, count] : per_mnemonic_)
    text_out << "  " << mnemonic << " " << count << "\n";
  text_out << "lines by status:\n";
  for (const auto& [status, count] : per_status_)
    text_out << "  " << status << " " << count << "\n";
  if (dropped_) text_out << "pieces dropped, received faster than decoded: " << *dropped_ << "\n";
}

}  // namespace tarvo::tool
