// Fuzz target: any bytes, line by line, through the dispatcher and so every decoder (the
// AIS envelope too), each line as it stands and with its checksum made to fit. What a decoder
// takes in it must describe (PlainEnglish) and write, and the written sentence must read back
// to the same members: see round_trip.h for the decoders whose written form does not. No member
// a decoder takes in lies outside its range (member_ranges.h).

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/input_lines.h"
#include "fuzz/support/member_ranges.h"
#include "fuzz/support/round_trip.h"
#include "tarvo/tarvo.h"

namespace {

// The decoders Parse does not reach (GOA, GOF, GOP) take lines of their mnemonic directly.
RESPONSE* OwnedOnlyDecoder(CNMEA0183& nmea, const std::string& mnemonic) {
#define TARVO_FUZZ_OWNED_ONLY(Decoder, member, route)                              \
  if (tarvo::nmea::DecoderRoute::route == tarvo::nmea::DecoderRoute::kOwnedOnly && \
      nmea.member.Mnemonic == mnemonic)                                            \
    return &nmea.member;
  TARVO_NMEA_DECODERS(TARVO_FUZZ_OWNED_ONLY)
#undef TARVO_FUZZ_OWNED_ONLY
  return nullptr;
}

void TakeLine(const std::string& line, CNMEA0183& nmea) {
  nmea << line.c_str();
  if (nmea.Parse()) {
    (void)nmea.LastSkyViewCompleted();
    if (const auto* message = nmea.LastAisMessage()) (void)message->PlainEnglish();
    tarvo::fuzz::CheckMemberRanges(*nmea.LastDecoder(), line);
    tarvo::fuzz::CheckRoundTrip(*nmea.LastDecoder(), line);
    return;
  }
  (void)nmea.LastRefusalText();
  if (nmea.LastDecoder() != nullptr) return;
  RESPONSE* owned = OwnedOnlyDecoder(nmea, CNMEA0183::MnemonicOf(nmea.Sentence.Field(0)));
  if (owned != nullptr && owned->Parse(nmea.Sentence)) {
    tarvo::fuzz::CheckMemberRanges(*owned, line);
    tarvo::fuzz::CheckRoundTrip(*owned, line);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One dispatcher per input, as a stream: dates, sky views and AIS fragments carry over from
  // line to line, and a finding depends on its input alone.
  CNMEA0183 nmea;
  tarvo::fuzz::ForEachLine(tarvo::fuzz::AsText(data, size), [&nmea](std::string_view line) {
    TakeLine(std::string(line) + "\r\n", nmea);
    TakeLine(tarvo::fuzz::WithFittingChecksum(line), nmea);
  });
  (void)nmea.SkyView();
  (void)nmea.LastDate();
  return 0;
}
