// Sentence decoding and writing costs: a receiver at 10 fixes a second sends some 100
// sentences a second, and a log replay decodes millions.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sample_sentences.h"
#include "tarvo/nmea/core/checksum.h"
#include "tarvo/tarvo.h"

namespace {

const char* const kGga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
const char* const kRmc =
    "$GPRMC,093000.00,A,6129.8421,N,02345.6124,E,0.02,341.7,151226,8.9,E,A*0C\r\n";
// The longest sentence of a GSV cycle: four satellites, twenty data fields.
const char* const kLongGsv =
    "$GLGSV,2,1,06,65,09,063,30,66,51,073,27,67,56,224,33,76,15,224,29*65\r\n";

void DispatchGga(benchmark::State& state) {
  CNMEA0183 nmea;
  for (auto _ : state) {
    nmea << kGga;
    benchmark::DoNotOptimize(nmea.Parse());
  }
}
BENCHMARK(DispatchGga);

void WriteGga(benchmark::State& state) {
  CNMEA0183 nmea;
  nmea << kGga;
  nmea.Parse();
  CSENTENCE sentence;
  for (auto _ : state) {
    nmea.GGADecoder.Write(sentence);
    benchmark::DoNotOptimize(sentence.Text.data());
  }
}
BENCHMARK(WriteGga);

void FieldAccess(benchmark::State& state) {
  CSENTENCE sentence;
  sentence = std::string(kGga);
  for (auto _ : state) {
    for (int field = 0; field < 16; ++field) benchmark::DoNotOptimize(sentence.Field(field));
  }
}
BENCHMARK(FieldAccess);

// Every field of a long sentence, the address and the checksum digits included, in order as
// a decoder reads them.
void FieldReadLongSentence(benchmark::State& state) {
  CSENTENCE sentence;
  sentence = std::string(kLongGsv);
  const int last = sentence.ChecksumFieldNumber();
  for (auto _ : state) {
    for (int field = 0; field <= last; ++field) benchmark::DoNotOptimize(sentence.Field(field));
  }
  state.SetItemsProcessed(state.iterations() * (last + 1));
}
BENCHMARK(FieldReadLongSentence);

void ChecksumOfSentence(benchmark::State& state) {
  const std::string text(kLongGsv);
  for (auto _ : state) benchmark::DoNotOptimize(tarvo::nmea::ChecksumOf(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ChecksumOfSentence);

void SentenceComputeChecksum(benchmark::State& state) {
  CSENTENCE sentence;
  sentence = std::string(kLongGsv);
  for (auto _ : state) benchmark::DoNotOptimize(sentence.ComputeChecksum());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(sentence.Text.size()));
}
BENCHMARK(SentenceComputeChecksum);

// The checksum test the decoders make: the digits after "*" against the computed sum.
void SentenceIsChecksumBad(benchmark::State& state) {
  CSENTENCE sentence;
  sentence = std::string(kLongGsv);
  const int field = sentence.ChecksumFieldNumber();
  for (auto _ : state) benchmark::DoNotOptimize(sentence.IsChecksumBad(field));
}
BENCHMARK(SentenceIsChecksumBad);

// One second of a receiver's and its instruments' traffic through the dispatcher; items are
// sentences. With `read_text` set, each description is also taken as an application shows it.
void RunMixedStream(benchmark::State& state, bool read_text) {
  const std::vector<std::string> stream = bench_data::MixedStream();
  CNMEA0183 nmea;
  // Two bad checksums and two unknown types are refused; the rest decode.
  int taken = 0;
  for (const std::string& line : stream) {
    nmea << line.c_str();
    taken += nmea.Parse();
  }
  if (taken != static_cast<int>(stream.size()) - 4) {
    state.SkipWithError("the sample stream did not decode as expected");
    return;
  }
  std::string shown;
  std::int64_t text_bytes = 0;
  for (auto _ : state) {
    for (const std::string& line : stream) {
      nmea << line.c_str();
      if (nmea.Parse() && read_text) {
        shown = nmea.PlainEnglishText;
        text_bytes += static_cast<std::int64_t>(shown.size());
      }
    }
    benchmark::DoNotOptimize(shown.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(stream.size()));
  if (read_text) state.counters["text_bytes_per_pass"] = text_bytes / state.iterations();
}

void DispatchMixedStream(benchmark::State& state) {
  RunMixedStream(state, false);
}
BENCHMARK(DispatchMixedStream);

void DispatchMixedStreamPlainEnglish(benchmark::State& state) {
  RunMixedStream(state, true);
}
BENCHMARK(DispatchMixedStreamPlainEnglish);

void LightRmc(benchmark::State& state) {
  const CNmeaSentence sentence(kRmc);
  CRMCResponse rmc;
  for (auto _ : state) benchmark::DoNotOptimize(rmc.Parse(sentence));
}
BENCHMARK(LightRmc);

void LightGga(benchmark::State& state) {
  const CNmeaSentence sentence(kGga);
  CGGAResponse gga;
  for (auto _ : state) benchmark::DoNotOptimize(gga.Parse(sentence));
}
BENCHMARK(LightGga);

// The light reader as a line reader uses it: a sentence made from each line, then read.
void LightGgaAndRmcFromLines(benchmark::State& state) {
  const std::string gga_line(kGga);
  const std::string rmc_line(kRmc);
  CGGAResponse gga;
  CRMCResponse rmc;
  for (auto _ : state) {
    benchmark::DoNotOptimize(gga.Parse(CNmeaSentence(gga_line)));
    benchmark::DoNotOptimize(rmc.Parse(CNmeaSentence(rmc_line)));
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(LightGgaAndRmcFromLines);

}  // namespace
