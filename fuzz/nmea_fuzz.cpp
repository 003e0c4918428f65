// Fuzz target: any bytes, as a sentence, through the dispatcher, every decoder that takes it,
// the decoder's writer, the light reader and the stream splitter.
//
// Built with clang and -fsanitize=fuzzer when TARVO_BUILD_FUZZERS is on; otherwise linked with
// a replay driver (fuzz_replay.cpp) that the test suite runs under the sanitizers.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tarvo/tarvo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  static CNMEA0183 nmea;
  nmea << text.c_str();
  nmea.Parse();
  if (RESPONSE* decoder = nmea.LastDecoder()) {
    CSENTENCE written;
    decoder->Write(written);
    nmea.Sentence = written;
    nmea.Parse();
  }
  for (int field = -1; field < 24; ++field) {
    (void)nmea.Sentence.Field(field);
    (void)nmea.Sentence.Double(field);
    (void)nmea.Sentence.Time(field);
  }

  const CNmeaSentence light(text);
  CRMCResponse rmc;
  rmc.Parse(light);
  CGGAResponse gga;
  gga.Parse(light);
  (void)light.Angle(3);
  (void)light.Date(9);

  // Small limits, so that the mutations reach the overlong paths too.
  tarvo::StreamSplitter splitter({.longest_line = 40, .longest_reply = 16});
  std::vector<tarvo::ReceivedPiece> pieces;
  splitter.Feed(text.data(), text.size(), pieces);
  splitter.Flush(pieces);
  return 0;
}
