// Fuzz target: any bytes, line by line, through the AIS path. Each line goes to an AisReceiver
// as a payload, its first two bytes choosing the fragment's count, number, id, channel, fill
// bits and source; and as a sentence through the dispatcher, as it stands and with its
// checksum made to fit, so that broken payloads reach the decoders too. No decoded member may
// lie outside its documented range: a raw value beyond it is absent, never a value.
//
// Built with clang and -fsanitize=fuzzer when TARVO_BUILD_FUZZERS is on; otherwise linked with
// the replay driver (fuzz_replay.cpp), which takes the seeds in fuzz/corpus/ais.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/input_lines.h"
#include "tarvo/nmea/ais/ais_message.h"
#include "tarvo/nmea/ais/ais_receiver.h"
#include "tarvo/nmea/ais/vessel_table.h"
#include "tarvo/tarvo.h"

namespace {

// The documented range of each member that has one, by the name AIS tools give it. "speed" is
// the widest of the types' (a SAR aircraft's knots); "turn" the rate of the indicator's ±126.
struct MemberRange {
  std::string_view name;
  double least;
  double most;
};
constexpr MemberRange kMemberRanges[] = {
    {"lat", -90, 90},
    {"lon", -180, 180},
    {"course", 0, 359.9},
    {"heading", 0, 359},
    {"speed", 0, 1022},
    {"turn", -708.8, 708.8},
    {"turn_indicator", -127, 127},
    {"year", 1, 9999},
    {"month", 1, 12},
    {"day", 1, 31},
    {"hour", 0, 23},
    {"minute", 0, 59},
    {"draught", 0.1, 25.5},
    {"alt", 0, 4094},
};

void CheckInRange(const char* name, double value) {
  for (const MemberRange& range : kMemberRanges) {
    if (range.name != name) continue;
    tarvo::fuzz::Check(value >= range.least && value <= range.most,
                       "a decoded member lies outside its documented range",
                       std::string(name) + " " + std::to_string(value));
  }
}

// Reads every value, so that each one is worked out, and checks it against its range.
class Touch : public tarvo::nmea::ais::AisFieldVisitor {
 public:
  void Integer(const char* name, std::optional<long long> value) override {
    total_ += std::string_view(name).size() + (value ? static_cast<std::size_t>(*value) : 0);
    if (value) CheckInRange(name, static_cast<double>(*value));
  }
  void Number(const char* name, std::optional<double> value) override {
    total_ += std::string_view(name).size() + (value && *value > 0 ? 1 : 0);
    if (value) CheckInRange(name, *value);
  }
  void Truth(const char* name, bool value) override {
    total_ += std::string_view(name).size() + (value ? 1 : 0);
  }
  void Text(const char* name, std::optional<std::string> value) override {
    total_ += std::string_view(name).size() + (value ? value->size() : 0);
  }

 private:
  std::size_t total_ = 0;
};

void Use(const tarvo::nmea::ais::AisMessage* message, tarvo::nmea::ais::VesselTable& vessels) {
  if (!message) return;
  (void)message->PlainEnglish();
  Touch touch;
  message->Visit(touch);
  vessels.Take(*message);
}

void TakeAsPayload(std::string_view line, tarvo::nmea::ais::AisReceiver& receiver,
                   tarvo::nmea::ais::VesselTable& vessels) {
  const unsigned first = line.size() > 0 ? static_cast<unsigned char>(line[0]) : 0;
  const unsigned second = line.size() > 1 ? static_cast<unsigned char>(line[1]) : 0;
  tarvo::nmea::ais::Fragment fragment;
  // Mostly counts and numbers that fit, sometimes any from -1 to 10.
  fragment.count = (first & 0x80) ? static_cast<int>(first % 12) - 1 : 1 + (first & 3);
  fragment.number = 1 + static_cast<int>((first >> 2) & 3);
  if (first & 0x10) fragment.message_id = static_cast<int>(second % 10);
  fragment.channel = (second & 1) ? "A" : "B";
  fragment.fill_bits = static_cast<int>((second >> 1) % 8) - 1;
  fragment.source = (second & 0x80) ? "AIVDO" : "AIVDM";
  fragment.payload = line.size() > 2 ? line.substr(2) : std::string_view();
  Use(receiver.Take(fragment), vessels);
}

void TakeAsSentence(const std::string& sentence, CNMEA0183& nmea,
                    tarvo::nmea::ais::VesselTable& vessels) {
  nmea << sentence.c_str();
  nmea.Parse();
  Use(nmea.LastAisMessage(), vessels);
  (void)nmea.LastAisRefusal();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = tarvo::fuzz::AsText(data, size);

  static CNMEA0183 nmea;
  tarvo::nmea::ais::AisReceiver receiver;
  tarvo::nmea::ais::VesselTable vessels;
  tarvo::fuzz::ForEachLine(text, [&](std::string_view line) {
    TakeAsPayload(line, receiver, vessels);
    TakeAsSentence(std::string(line) + "\r\n", nmea, vessels);
    TakeAsSentence(tarvo::fuzz::WithFittingChecksum(line), nmea, vessels);
  });
  for (const tarvo::nmea::ais::Vessel* vessel : vessels.Vessels()) (void)vessels.Find(vessel->Mmsi);
  return 0;
}
