// Sentence decoding and writing costs: a receiver at 10 fixes a second sends some 100
// sentences a second, and a log replay decodes millions.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tarvo/tarvo.h"

namespace {

const char* const kGga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
const char* const kRmc =
    "$GPRMC,093000.00,A,6129.8421,N,02345.6124,E,0.02,341.7,151226,8.9,E,A*0C\r\n";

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

void LightRmc(benchmark::State& state) {
  const CNmeaSentence sentence(kRmc);
  CRMCResponse rmc;
  for (auto _ : state) benchmark::DoNotOptimize(rmc.Parse(sentence));
}
BENCHMARK(LightRmc);

}  // namespace
