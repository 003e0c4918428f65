/*
 * Gives sentence decoders their shared defaults and the checksum test that TableDecoder::Parse
 * runs before it reads a field. A refusal goes through the virtual SetErrorMessage, so an override
 * receives the reason too.
 */
#include "tarvo/nmea/core/response.h"

#include "tarvo/nmea/core/address_field.h"

RESPONSE::RESPONSE() : TalkerId("--") {}

RESPONSE::~RESPONSE() = default;

std::string RESPONSE::PlainEnglish() const {
  return {};
}

void RESPONSE::SetErrorMessage(const std::string& message) {
  error_message_ = message;
}

void RESPONSE::SetContainer(CNMEA0183* container) {
  Container = container;
}

// Replaces the sentence's whole text, so it has to run before fields are appended and before
// Finish.
int RESPONSE::Write(CSENTENCE& sentence) {
  sentence = "$" + TalkerId + Mnemonic;
  return 1;
}

void RESPONSE::VisitMembers(MemberVisitor&) const {}

bool RESPONSE::SaysDataValid() const {
  return true;
}

std::string RESPONSE::TalkerOf(const std::string& address) {
  return tarvo::nmea::SplitAddress(address).talker;
}

int RESPONSE::PassesChecksumGuard(const CSENTENCE& sentence, ChecksumGuard guard) {
  if (guard == ChecksumGuard::kNone) return 1;
  // Without a "*" this is 0, which Field would read as the address, so no comparison is made.
  const int checksum_field = sentence.ChecksumFieldNumber();
  const _NMEA0183_BOOLEAN bad =
      checksum_field == 0 ? NMEA_UNKNOWN : sentence.IsChecksumBad(checksum_field);
  if (bad == NMEA_TRUE) {
    SetErrorMessage(tarvo::nmea::kInvalidChecksumMessage);
    return 0;
  }
  if (bad == NMEA_UNKNOWN && guard == ChecksumGuard::kStrict) {
    SetErrorMessage(tarvo::nmea::kMissingChecksumMessage);
    return 0;
  }
  return 1;
}
