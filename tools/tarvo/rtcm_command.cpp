/*
 * Lists the messages of an RTCM 3 stream as text or JSON. Input blocks go to a frame splitter, the
 * frames it completes are decoded and printed at once, and counts are gathered on the way for
 * optional statistics. The splitter keeps its own counts of bad frames and noise, so it lives as
 * long as the listing. A failed write ends the listing early.
 */
#include <array>
#include <iostream>
#include <map>
#include <memory>
#include <vector>

#include "tarvo/platform/terminal_text.h"
#include "tarvo/rtcm/frame_splitter.h"
#include "tools/tarvo/commands.h"
#include "tools/tarvo/input_source.h"
#include "tools/tarvo/output_file.h"
#include "tools/tarvo/rtcm.h"

namespace tarvo::tool {
namespace {

using tarvo::rtcm::DecodedMessage;
using tarvo::rtcm::RtcmFrame;
using tarvo::rtcm::RtcmRefusal;

// Writes each visited field into the object under its own name. The order of the visits becomes
// the order of the keys, and a name visited twice keeps the last value. The object is held by
// reference and must outlive the writer.
class RtcmJsonWriter : public tarvo::rtcm::RtcmFieldVisitor {
 public:
  explicit RtcmJsonWriter(nlohmann::ordered_json& json) : json_(json) {}

  void Integer(const char* name, long long value) override { json_[name] = value; }
  void Number(const char* name, double value) override { json_[name] = value; }
  void Truth(const char* name, bool value) override { json_[name] = value; }
  void Text(const char* name, const std::string& value) override { json_[name] = value; }
  void TextList(const char* name, const std::vector<std::string>& values) override {
    json_[name] = values;
  }

 private:
  nlohmann::ordered_json& json_;
};

// Counts per message type, and what the splitter found that was no frame.
struct RtcmCounts {
  // Keyed by message number, so the statistics come out in ascending order. Refused messages are
  // counted here as well as in `refused`.
  std::map<int, int> per_type;
  int refused = 0;
};

// Reads the splitter's counters as they stand, so it belongs after the last Feed and Flush. In
// JSON, "types" is absent when no frame was found.
void PrintStatistics(const RtcmCounts& counts, const tarvo::rtcm::RtcmFrameSplitter& splitter,
                     bool json, std::ostream& out) {
  if (json) {
    nlohmann::ordered_json statistics;
    for (const auto& [type, count] : counts.per_type)
      statistics["types"][std::to_string(type)] = count;
    statistics["refused"] = counts.refused;
    statistics["bad_frames"] = splitter.BadFrames();
    statistics["noise_bytes"] = splitter.NoiseBytes();
    out << nlohmann::ordered_json{{"class", "rtcm_stats"}, {"statistics", statistics}}.dump()
        << "\n";
    return;
  }
  out << "frames by message type:\n";
  for (const auto& [type, count] : counts.per_type) out << "  " << type << " " << count << "\n";
  out << "refused messages: " << counts.refused << "\n"
      << "bad frames: " << splitter.BadFrames() << "\n"
      << "noise bytes: " << splitter.NoiseBytes() << "\n";
}

}  // namespace

// A refused message is visited too, so its object holds whatever fields the decoder offers beside
// the reason. `decoded.message` must therefore be set even on refusal.
nlohmann::ordered_json RtcmMessageAsJson(const DecodedMessage& decoded) {
  nlohmann::ordered_json json;
  json["class"] = "rtcm";
  RtcmJsonWriter writer(json);
  decoded.message->Visit(writer);
  if (decoded.refusal != RtcmRefusal::kNone)
    json["refused"] = tarvo::rtcm::RtcmRefusalText(decoded.refusal);
  json["text"] = decoded.message->PlainEnglish();
  return json;
}

int ListRtcm(std::istream& input, const RtcmSettings& settings, std::ostream& out,
             std::ostream& err) {
  tarvo::rtcm::RtcmFrameSplitter splitter;
  RtcmCounts counts;
  std::vector<RtcmFrame> frames;
  OutputWatch output(out, err, "tarvo rtcm");
  // False once the output cannot be written: the listing stops there.
  const auto list = [&] {
    for (const RtcmFrame& frame : frames) {
      const DecodedMessage decoded = tarvo::rtcm::DecodeMessage(frame.payload);
      const tarvo::rtcm::RtcmMessage& message = *decoded.message;
      ++counts.per_type[message.MessageNumber];
      if (decoded.refusal != RtcmRefusal::kNone) ++counts.refused;
      if (settings.json) {
        out << RtcmMessageAsJson(decoded).dump() << "\n";
        // Checked after each frame, so that a reader that has gone away ends the listing without
        // decoding the rest of the stream.
        if (!output.Good()) return false;
        continue;
      }
      out << message.MessageNumber << "  " << message.Length << " bytes  station ";
      if (message.HasStationId())
        out << message.StationId;
      else
        out << "-";
      out << "  " << platform::TerminalSafe(message.PlainEnglish());
      if (decoded.refusal != RtcmRefusal::kNone)
        out << " Refused: " << tarvo::rtcm::RtcmRefusalText(decoded.refusal) << ".";
      out << "\n";
      if (!output.Good()) return false;
    }
    // Emptied once printed, so that no frame is listed again after the next Feed.
    frames.clear();
    return true;
  };
  std::array<char, 16384> block;
  // The last block is usually short: read then fails, but gcount still tells how many bytes came.
  // A file of 20000 bytes gives 16384, then 3616, then 0, which ends the loop.
  while (input.read(block.data(), block.size()) || input.gcount() > 0) {
    splitter.Feed(reinterpret_cast<const std::uint8_t*>(block.data()),
                  static_cast<std::size_t>(input.gcount()), frames);
    if (!list()) return 1;
  }
  // Gets what the splitter still held at the end of the input. It has to come before the
  // statistics, which would otherwise miss it.
  splitter.Flush(frames);
  if (!list()) return 1;
  // In JSON the statistics are one more object in the output. In text they go to `err`, so that
  // the listing holds only frames.
  if (settings.stats) PrintStatistics(counts, splitter, settings.json, settings.json ? out : err);
  if (!output.Finish()) return 1;
  // Reaching the end also makes the stream fail, so only bad(), a real read error, counts against
  // the exit status.
  return input.bad() ? 1 : 0;
}

int RunRtcm(const RtcmSettings& settings, std::ostream& out, std::ostream& err) {
  const InputSource input(settings.file);
  if (input.Stream() == nullptr) {
    err << "tarvo rtcm: " << input.Error() << "\n";
    return 1;
  }
  // ListRtcm only returns a status for a failed read. The message is written here, where the
  // input's name is known.
  const int status = ListRtcm(*input.Stream(), settings, out, err);
  if (input.Stream()->bad()) err << "tarvo rtcm: cannot read " << input.Name() << "\n";
  return status;
}

void AddRtcmCommand(CLI::App& app, int& exit_status) {
  auto settings = std::make_shared<RtcmSettings>();
  CLI::App* command = app.add_subcommand(
      "rtcm", "List the frames of an RTCM 3 stream from a file or standard input");
  command->add_option("file", settings->file, "RTCM 3 file, or - for standard input")->required();
  command->add_flag("--json", settings->json,
                    "Print one JSON object per frame with the message's decoded fields");
  command->add_flag("--stats", settings->stats,
                    "End with counts per message type, refused messages, bad frames and noise "
                    "(to standard error in text mode)");
  command->callback(
      [settings, &exit_status] { exit_status = RunRtcm(*settings, std::cout, std::cerr); });
}

}  // namespace tarvo::tool
