// AIS payload decoding: a busy coastal receiver hears a few thousand messages a minute, and a
// log replay decodes millions. Lines from recorded traffic (data/ais/real_traffic.nmea).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tarvo/nmea/ais/ais_receiver.h"
#include "tarvo/nmea/ais/payload_bits.h"

namespace {

using tarvo::nmea::ais::AisReceiver;
using tarvo::nmea::ais::Fragment;

// The fields of a VDM line, kept in the line itself: the fragments look into it.
struct Envelope {
  explicit Envelope(std::string text) : line(std::move(text)) {
    std::vector<std::string_view> fields;
    const std::string_view body = std::string_view(line).substr(1, line.find('*') - 1);
    std::size_t start = 0;
    for (std::size_t comma; (comma = body.find(',', start)) != std::string_view::npos;) {
      fields.push_back(body.substr(start, comma - start));
      start = comma + 1;
    }
    fields.push_back(body.substr(start));
    fragment.source = fields[0];
    fragment.count = std::atoi(std::string(fields[1]).c_str());
    fragment.number = std::atoi(std::string(fields[2]).c_str());
    if (!fields[3].empty()) fragment.message_id = std::atoi(std::string(fields[3]).c_str());
    fragment.channel = fields[4];
    fragment.payload = fields[5];
    fragment.fill_bits = std::atoi(std::string(fields[6]).c_str());
  }
  Envelope(const Envelope&) = delete;
  Envelope& operator=(const Envelope&) = delete;

  const std::string line;
  Fragment fragment;
};

// Feeds the lines of one or more messages in turn; items are messages completed. Each line
// must complete a message of type `type` or wait for the next fragment.
void Take(benchmark::State& state, int type, const std::vector<std::string>& lines) {
  std::vector<std::unique_ptr<Envelope>> envelopes;
  for (const std::string& line : lines) envelopes.push_back(std::make_unique<Envelope>(line));
  AisReceiver receiver;
  std::int64_t messages = 0;
  for (auto _ : state) {
    for (const auto& envelope : envelopes) {
      const tarvo::nmea::ais::AisMessage* message = receiver.Take(envelope->fragment);
      if (message) {
        ++messages;
        if (message->Type != type) return state.SkipWithError("decoded the wrong message type");
      } else if (envelope->fragment.number == envelope->fragment.count) {
        return state.SkipWithError("a message was refused");
      }
    }
  }
  state.SetItemsProcessed(messages);
}

const std::vector<std::string> kType1 = {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A"};
const std::vector<std::string> kType5 = {
    "!AIVDM,2,1,1,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8,0*1C",
    "!AIVDM,2,2,1,A,88888888880,2*25"};
const std::vector<std::string> kType18 = {"!AIVDM,1,1,,A,B52K>;h00Fc>jpUlNV@ikwpUoP06,0*4C"};
// The two halves, A and B, of one station's static data: two messages.
const std::vector<std::string> kType24 = {"!AIVDM,1,1,,A,H42O55i18tMET00000000000000,2*6D",
                                          "!AIVDM,1,1,,A,H42O55lti4hhhilD3nink000?050,0*40"};

BENCHMARK_CAPTURE(Take, Type1, 1, kType1);
BENCHMARK_CAPTURE(Take, Type5TwoFragments, 5, kType5);
BENCHMARK_CAPTURE(Take, Type18, 18, kType18);
BENCHMARK_CAPTURE(Take, Type24AAndB, 24, kType24);

// The six-bit armouring alone, over the joined payload of a type 5 message (424 bits).
void Dearmour(benchmark::State& state) {
  const std::string payload =
      "55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp888888888880";
  tarvo::nmea::ais::PayloadBits bits;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bits.Dearmour(payload, 2));
    benchmark::DoNotOptimize(bits.Size());
  }
  if (bits.Size() != payload.size() * 6 - 2) state.SkipWithError("wrong number of bits");
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(payload.size()));
}
BENCHMARK(Dearmour);

}  // namespace
