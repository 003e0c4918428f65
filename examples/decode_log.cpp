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
    // std::getline keeps no line end, and Parse wants the CR LF of the sentence.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line += "\r\n";
    nmea << line.c_str();
    const std::string address = nmea.Sentence.Field(0);
    nmea.Parse();
    switch (nmea.LastRefusal()) {
      case ParseRefusal::kNone:
        ++decoded;
        std::cout << address << "  " << nmea.LastDecoder()->Mnemonic << "  "
                  << (nmea.PlainEnglishText.empty() ? "(decoded; no description)"
                                                    : nmea.PlainEnglishText)
                  << "\n";
        break;
      case ParseRefusal::kNoStartCharacter:  // a blank line or a comment
        break;
      case ParseRefusal::kUnknownType:
        ++unknown;
        std::cout << address << "  unknown sentence type\n";
        break;
      default:
        ++refused;
        std::cout << address << "  refused: " << nmea.LastRefusalText() << "\n";
        break;
    }
  }
  std::cout << "\n"
            << decoded << " decoded, " << refused << " refused, " << unknown << " unknown\n";
  return 0;
}
