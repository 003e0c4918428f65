// Writing a sentence back from every decoder of the dispatcher: one benchmark per mnemonic,
// "Write/GGA" and so on. A decoder is filled from a real sentence of its type where the
// samples have one (label "sample"); the others write their empty values (label "empty").

#include <benchmark/benchmark.h>

#include <set>
#include <string>
#include <vector>

#include "sample_sentences.h"
#include "tarvo/tarvo.h"

namespace {

struct FilledDispatcher {
  FilledDispatcher() {
    std::vector<std::string> lines = bench_data::MixedStream();
    const std::vector<std::string> more = bench_data::MoreTypes();
    lines.insert(lines.end(), more.begin(), more.end());
    for (const std::string& line : lines) {
      nmea << line.c_str();
      if (nmea.Parse()) filled.insert(nmea.LastDecoder());
    }
  }

  CNMEA0183 nmea;
  std::set<const RESPONSE*> filled;
};

FilledDispatcher& Dispatcher() {
  static FilledDispatcher dispatcher;
  return dispatcher;
}

void WriteDecoder(benchmark::State& state, RESPONSE* decoder) {
  CSENTENCE sentence;
  for (auto _ : state) {
    decoder->Write(sentence);
    benchmark::DoNotOptimize(sentence.Text.data());
  }
  state.SetLabel(Dispatcher().filled.count(decoder) ? "sample" : "empty");
}

const bool registered = [] {
  for (RESPONSE* decoder : Dispatcher().nmea.ResponseTable) {
    const std::string name = "Write/" + decoder->Mnemonic;
    benchmark::RegisterBenchmark(name.c_str(), WriteDecoder, decoder);
  }
  return true;
}();

}  // namespace
