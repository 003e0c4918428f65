// Reads an NMEA 0183 log and decodes each sentence through the dispatcher, printing the
// mnemonic and the plain-English text, or why the sentence was refused.
//
//   tarvo_decode_log [FILE]    (default: the survey log kept with the sources)

#include <fstream>
#include <iostream>
#include <string>

#include <tarvo/tarvo.h>

#ifndef TARVO_DEFAULT_LOG
#define TARVO_DEFAULT_LOG "survey_point.nmea"
#endif

namespace {

// Why the dispatcher's decoder refused its sentence: the decoders refuse on the checksum only.
std::string RefusalReason(const CSENTENCE& sentence) {
  const int field = sentence.ChecksumFieldNumber();
  if (field == 0 || sentence.IsChecksumBad(field) == NMEA_UNKNOWN) return "Missing Checksum";
  return "Invalid Checksum";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : TARVO_DEFAULT_LOG;
  std::ifstream log(path);
  if (!log) {
    std::cerr << "tarvo_decode_log: cannot open " << path << "\n";
    return 1;
  }
  CNMEA0183 nmea;
  int decoded = 0, refused = 0, unknown = 0;
  std::string line;
  while (std::getline(log, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() != '$') continue;
    line += "\r\n";
    nmea << line.c_str();
    const std::string address = nmea.Sentence.Field(0);
    if (nmea.Parse()) {
      ++decoded;
      std::cout << address << "  " << nmea.LastDecoder()->Mnemonic << "  "
                << (nmea.PlainEnglishText.empty() ? "(decoded; no description)"
                                                  : nmea.PlainEnglishText)
                << "\n";
    } else if (nmea.LastDecoder() != nullptr) {
      ++refused;
      std::cout << address << "  refused: " << RefusalReason(nmea.Sentence) << "\n";
    } else {
      ++unknown;
      std::cout << address << "  unknown sentence type\n";
    }
  }
  std::cout << "\n"
            << decoded << " decoded, " << refused << " refused, " << unknown << " unknown\n";
  return 0;
}
