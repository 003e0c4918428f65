// Runs a fuzz target without libFuzzer: over a fixed, seeded series of mutations (so a run is
// repeatable) of real sentences and of the files named on the command line (the target's
// corpus). The target's own checks stop the run on a finding.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

const char* const kSeeds[] = {
    "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n",
    "$GPRMC,093000.00,A,6129.8421,N,02345.6124,E,0.02,341.7,151226,8.9,E,A*0C\r\n",
    "$GPGSV,3,1,11,02,45,093,44,05,62,178,47,07,12,034,36,13,71,246,48*7A\r\n",
    "$GPGSA,A,3,02,05,07,13,15,18,20,24,29,,,,1.6,0.8,1.4*38\r\n",
    "$IIXDR,C,19.5,C,T1,P,1.02,B,P1*5B\r\n",
    "$GPRTE,2,1,c,0,W1,W2,W3*2B\r\n",
    "$GPSFI,1,1,2182.0,m,2187.5,m,156.8,q,157.0,s,160.1,x,161.2,d,163.5,e*00\r\n",
    "$PGRME,1.6,M,2.4,M,2.9,M*1D\r\n",
    "$GPZDA,093000.00,15,12,2026,02,00*6E\r\n",
    "$GPZFI,1235,0030,WPT1*00\r\n",
    "@\x15\x05\x00\x00\x01\x02\x20\x00\r\n",
    "!AIVDM,1,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0*5C\r\n$GPGLL,4916.45,N,12311.12,W,225444,A,*1D\n",
};

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// The seed as it stands, then `rounds` mutations of it.
void RunMutated(const std::string& seed, int rounds, std::mt19937& random) {
  static const char kAlphabet[] = "$*,.-0123456789ABCDEFNSWEPVacmx\r\n\0\xff@";
  const std::string alphabet(kAlphabet, sizeof kAlphabet - 1);
  Run(seed);
  for (int round = 0; round < rounds; ++round) {
    std::string input = seed;
    const int edits = 1 + static_cast<int>(random() % 6);
    for (int edit = 0; edit < edits && !input.empty(); ++edit) {
      const std::size_t at = random() % input.size();
      switch (random() % 4) {
        case 0:
          input[at] = alphabet[random() % alphabet.size()];
          break;
        case 1:
          input.erase(at, 1 + random() % 8);
          break;
        case 2:
          input.insert(at, std::string(1 + random() % 40, alphabet[random() % alphabet.size()]));
          break;
        default:
          input.resize(at);
          break;
      }
    }
    Run(input);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::mt19937 random(20261215);
  // The built-in seeds are few and mutated much; a corpus is many files, each mutated less.
  for (const char* seed : kSeeds) RunMutated(seed, 400, random);
  for (int i = 1; i < argc; ++i) {
    std::ifstream file(argv[i], std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 1;
    }
    RunMutated(std::string(std::istreambuf_iterator<char>(file), {}), 10, random);
  }
  return 0;
}
