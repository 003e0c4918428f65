// Times Tarvo's parsers over the sentence lines of one file, for bench/compare:
//
//   tarvo_compare FILE SET [PARSER]
//
// (PARSER: only that one, for a profile) prints one line per parser: "result parser=NAME set=SET
// lines=N passes=P fastest_ns=F median_ns=M accepted=A", the processor times per sentence. Lines
// starting with "#" are skipped.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tarvo/nmea/dispatcher/nmea0183.h"
#include "tarvo/nmea/light/light_records.h"

namespace {

constexpr int kMinimumPasses = 15;
constexpr int kMaximumPasses = 1000;
constexpr double kMinimumTimeNs = 1.5e9;

// What a pass leaves behind, so the compiler cannot drop the work.
volatile std::uint64_t sink = 0;

std::vector<std::string> ReadLines(const char* path) {
  std::vector<std::string> lines;
  std::ifstream file(path, std::ios::binary);
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

// The processor time of the process so far, user and system: on a shared machine it leaves
// out the time other programs hold the core.
double CpuNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// Runs pass (which returns the number of lines it accepted) at least kMinimumPasses times and
// for at least kMinimumTimeNs, and prints its result line.
const char* only_parser = nullptr;

void Measure(const char* parser, const char* set, std::size_t lines,
             const std::function<std::size_t()>& pass) {
  if (only_parser && std::string_view(only_parser) != parser) return;
  std::vector<double> passes;
  std::size_t accepted = 0;
  const double start = CpuNanoseconds();
  while (static_cast<int>(passes.size()) < kMaximumPasses &&
         (static_cast<int>(passes.size()) < kMinimumPasses ||
          CpuNanoseconds() - start < kMinimumTimeNs)) {
    const double begin = CpuNanoseconds();
    accepted = pass();
    passes.push_back((CpuNanoseconds() - begin) / static_cast<double>(lines));
  }
  std::sort(passes.begin(), passes.end());
  std::printf(
      "result parser=%s set=%s lines=%zu passes=%zu fastest_ns=%.1f median_ns=%.1f accepted=%zu\n",
      parser, set, lines, passes.size(), passes.front(), passes[passes.size() / 2], accepted);
}

bool HasMnemonic(const std::string& line, const char* mnemonic) {
  return line.size() > 6 && line.compare(3, 3, mnemonic) == 0 && line[6] == ',';
}

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return 256;  // matches no checksum
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: tarvo_compare FILE SET [PARSER]\n");
    return 2;
  }
  if (argc == 4) only_parser = argv[3];
  const char* set = argv[2];
  const std::vector<std::string> lines = ReadLines(argv[1]);
  if (lines.empty()) {
    std::fprintf(stderr, "tarvo_compare: no sentence lines in %s\n", argv[1]);
    return 1;
  }

  // The dispatcher takes a sentence with its CR LF, as a receiver sends it.
  std::vector<std::string> framed;
  for (const std::string& line : lines) framed.push_back(line + "\r\n");
  CNMEA0183 nmea;
  Measure("tarvo-dispatcher", set, lines.size(), [&] {
    std::size_t accepted = 0;
    std::uint64_t text = 0;
    for (const std::string& line : framed) {
      nmea << line.c_str();
      accepted += static_cast<std::size_t>(nmea.Parse());
      text += nmea.PlainEnglishText.size();
    }
    sink = sink + text;
    return accepted;
  });

  // The light reader reads only GGA and RMC, so it runs on sets of those alone.
  const bool gga_or_rmc = std::all_of(lines.begin(), lines.end(), [](const std::string& line) {
    return HasMnemonic(line, "GGA") || HasMnemonic(line, "RMC");
  });
  if (gga_or_rmc) {
    Measure("tarvo-light", set, lines.size(), [&] {
      std::size_t accepted = 0;
      std::uint64_t values = 0;
      CGGAResponse gga;
      CRMCResponse rmc;
      for (const std::string& line : lines) {
        const CNmeaSentence sentence(line);
        if (HasMnemonic(line, "GGA")) {
          accepted += static_cast<std::size_t>(gga.Parse(sentence));
          values += static_cast<std::uint64_t>(gga.SatellitesInUse);
        } else {
          accepted += static_cast<std::size_t>(rmc.Parse(sentence));
          values += rmc.FixTime.Second;
        }
      }
      sink = sink + values;
      return accepted;
    });
  }

  // The floor: the checksum and the commas of every line, and nothing else.
  Measure("floor", set, lines.size(), [&] {
    std::size_t accepted = 0;
    std::uint64_t commas = 0;
    for (const std::string& line : lines) {
      unsigned char checksum = 0;
      std::size_t index = 1;
      for (; index < line.size() && line[index] != '*'; ++index) {
        checksum ^= static_cast<unsigned char>(line[index]);
        commas += line[index] == ',';
      }
      if (index + 3 == line.size()) {
        accepted += HexDigit(line[index + 1]) * 16 + HexDigit(line[index + 2]) == checksum;
      }
    }
    sink = sink + commas;
    return accepted;
  });
  return 0;
}
