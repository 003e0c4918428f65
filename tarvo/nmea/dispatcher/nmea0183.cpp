/*
 * Routes the sentence held in Sentence to the decoder of its mnemonic and keeps what the stream
 * builds up over many sentences. The constructor fills and sorts ResponseTable, which the binary
 * search in Parse depends on. Parse then tests framing, mnemonic, checksum trailer and presence of
 * data in that order, and the first failure sets last_refusal_ and ends it. After a successful
 * decode, TakeStreamState passes the result on to the UTC moment, the sky view or the AIS
 * receiver, which outlive the single sentence.
 */
#include "tarvo/nmea/dispatcher/nmea0183.h"

#include <cstring>
#include <utility>

#include "tarvo/nmea/core/address_field.h"
#include "tarvo/nmea/core/bounded_search.h"
#include "tarvo/nmea/core/checksum_trailer.h"
#include "tarvo/nmea/core/empty_sentence.h"
#include "tarvo/nmea/core/indexed_sentence.h"

namespace {

// The reason a decoder gave through SetErrorMessage, as a refusal of Parse.
ParseRefusal RefusalOfDecoder(const RESPONSE& decoder) {
  // Decoders report a refusal only as text, so it is compared with the two shared checksum
  // messages; any other text, an empty one included, becomes the general refusal.
  const std::string& message = decoder.ErrorMessage();
  if (message == tarvo::nmea::kInvalidChecksumMessage) return ParseRefusal::kBadChecksum;
  if (message == tarvo::nmea::kMissingChecksumMessage) return ParseRefusal::kMissingChecksum;
  return ParseRefusal::kRefusedByDecoder;
}

// What the dispatcher itself refuses in a sentence's checksum trailer, so that a decoder
// without a checksum guard (XDR, RTE, ASD, proprietary) never takes a damaged line either.
ParseRefusal RefusalOfTrailer(const std::string& line) {
  switch (tarvo::nmea::JudgeChecksumTrailer(line)) {
    case tarvo::nmea::TrailerVerdict::kMalformed:
      return ParseRefusal::kMalformedChecksum;
    case tarvo::nmea::TrailerVerdict::kMismatch:
      return ParseRefusal::kBadChecksum;
    // A missing checksum passes here: whether one is required is left to the decoder, whose own
    // message then yields kMissingChecksum.
    case tarvo::nmea::TrailerVerdict::kNoChecksum:
    case tarvo::nmea::TrailerVerdict::kMatches:
      break;
  }
  return ParseRefusal::kNone;
}

// The encapsulation sentences, the only ones that start with "!".
bool IsEncapsulation(const std::string& mnemonic) {
  return mnemonic == "VDM" || mnemonic == "VDO";
}

}  // namespace

CNMEA0183::CNMEA0183() {
  vInitialize();
// Expands to one test per row of the decoder list; a decoder whose route is not kInTable stays a
// member but is never found by Parse.
#define TARVO_NMEA_ADD_TO_TABLE(Decoder, member, route)                        \
  if (tarvo::nmea::DecoderRoute::route == tarvo::nmea::DecoderRoute::kInTable) \
    ResponseTable.push_back(&member);
  TARVO_NMEA_DECODERS(TARVO_NMEA_ADD_TO_TABLE)
#undef TARVO_NMEA_ADD_TO_TABLE
  vSortResponseTable();
  vSetContainerPointers();
}

CNMEA0183::~CNMEA0183() {
  vInitialize();
}

void CNMEA0183::vInitialize() {}

void CNMEA0183::vSetContainerPointers() {
  for (RESPONSE* decoder : ResponseTable) decoder->SetContainer(this);
}

void CNMEA0183::vSortResponseTable() {
  // Full passes until one makes no swap; equal mnemonics keep their order.
  bool swapped = true;
  while (swapped) {
    swapped = false;
    // Written as i + 1 < size because size() - 1 would wrap around on an empty table.
    for (std::size_t i = 0; i + 1 < ResponseTable.size(); ++i) {
      // The comparison must stay strict: swapping equal mnemonics would set swapped on every pass
      // and the loop would never end.
      if (std::strcmp(ResponseTable[i]->Mnemonic.c_str(), ResponseTable[i + 1]->Mnemonic.c_str()) >
          0) {
        std::swap(ResponseTable[i], ResponseTable[i + 1]);
        swapped = true;
      }
    }
  }
}

ParseRefusal CNMEA0183::FramingRefusal() const {
  const std::string& text = Sentence.Text;
  if (text.empty()) return ParseRefusal::kNoStartCharacter;
  if (text.front() != '$' &&
      (text.front() != '!' || !IsEncapsulation(MnemonicOf(Sentence.Field(0)))))
    return ParseRefusal::kNoStartCharacter;
  // Three characters are the least that hold a start character, CR and LF; the length test also
  // keeps size() - 2 within the text.
  if (text.size() < 3 || text[text.size() - 2] != '\r' || text.back() != '\n')
    return ParseRefusal::kNoLineEnd;
  return ParseRefusal::kNone;
}

int CNMEA0183::IsGood() const {
  return FramingRefusal() == ParseRefusal::kNone ? 1 : 0;
}

int CNMEA0183::Parse() {
  // Results of the previous sentence are cleared before any early return, so a refused sentence
  // cannot show an older sky view or AIS message as its own. last_utc_ is kept, since later
  // sentences take their date from it.
  last_search_comparisons_ = 0;
  last_sky_view_completed_ = nullptr;
  last_ais_message_ = nullptr;
  last_ais_refusal_ = tarvo::nmea::ais::PayloadRefusal::kNone;
  last_decoder_ = nullptr;
  // The framing test is IsGood's, so that a derived dispatcher's own test applies; the base
  // framing only names the reason of a refusal.
  last_refusal_ = ParseRefusal::kNone;
  if (IsGood() == 0) {
    const ParseRefusal framing = FramingRefusal();
    last_refusal_ = framing != ParseRefusal::kNone ? framing : ParseRefusal::kRefusedByFraming;
    return 0;
  }
  const std::string mnemonic = MnemonicOf(Sentence.Field(0));

  // Uses the same strcmp order as vSortResponseTable; if the two differed, the search could miss
  // entries that are in the table.
  const auto found = tarvo::nmea::BoundedBinarySearch(ResponseTable.size(), [&](std::size_t i) {
    return std::strcmp(mnemonic.c_str(), ResponseTable[i]->Mnemonic.c_str());
  });
  last_search_comparisons_ = found.comparisons;
  if (found.index < 0) {
    last_refusal_ = ParseRefusal::kUnknownType;
    return 0;
  }
  RESPONSE* decoder = ResponseTable[static_cast<std::size_t>(found.index)];
  // Set before the trailer is judged, so that LastDecoder names the decoder even when the sentence
  // never reaches it.
  last_decoder_ = decoder;
  last_refusal_ = RefusalOfTrailer(Sentence.Text);
  // Proprietary sentences are exempt from the no-data test and go to their decoder regardless.
  if (last_refusal_ == ParseRefusal::kNone && mnemonic != "P" &&
      tarvo::nmea::CarriesNoData(Sentence.Text))
    last_refusal_ = ParseRefusal::kNoData;
  if (last_refusal_ != ParseRefusal::kNone) return 0;
  decoder->ClearErrorMessage();
  decoder->StreamTime = last_utc_;
  // Without the reset, a sentence that gives no time would leave the decoder's earlier moment in
  // place, and TakeStreamState would take it as new.
  decoder->SentenceTime.reset();
  const int result = decoder->Parse(Sentence);
  // Any result other than 1 counts as a refusal; PlainEnglishText then still describes the last
  // sentence taken in.
  if (result == 1) {
    PlainEnglishText = decoder->PlainEnglish();
    TakeStreamState(*decoder);
  } else {
    last_refusal_ = RefusalOfDecoder(*decoder);
  }
  return result;
}

void CNMEA0183::TakeStreamState(const RESPONSE& decoder) {
  if (decoder.SentenceTime) last_utc_ = decoder.SentenceTime;
  // The decoder is recognised by its address, which gives access to the typed member without a
  // cast.
  if (&decoder == &GSVDecoder)
    // Indexed: a sentence of many groups is read through once, not once for each group.
    last_sky_view_completed_ = sky_view_.Take(GSVDecoder, tarvo::nmea::IndexedSentence(Sentence));
  if (&decoder == &VDMDecoder) TakeAisFragment(VDMDecoder);
  if (&decoder == &VDODecoder) TakeAisFragment(VDODecoder);
}

// A template because VDM and VDO are separate types that offer the same fragment members.
template <class Envelope>
void CNMEA0183::TakeAisFragment(const Envelope& envelope) {
  const std::string address = Sentence.Field(0);
  tarvo::nmea::ais::Fragment fragment;
  fragment.source = address;
  fragment.count = envelope.FragmentCount;
  fragment.number = envelope.FragmentNumber;
  fragment.message_id = envelope.MessageId;
  if (envelope.Channel) fragment.channel = *envelope.Channel;
  fragment.payload = envelope.Payload;
  fragment.fill_bits = envelope.FillBits;
  last_ais_message_ = ais_receiver_.Take(fragment);
  // Read after Take, since it tells the outcome of the fragment just handed over.
  last_ais_refusal_ = ais_receiver_.LastRefusal();
}

std::optional<std::chrono::year_month_day> CNMEA0183::LastDate() const {
  if (!last_utc_) return std::nullopt;
  // Rounds down to the start of the UTC day, so 23:59:59 still gives the same date.
  return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(*last_utc_)};
}

std::string CNMEA0183::MnemonicOf(const std::string& address) {
  return tarvo::nmea::SplitAddress(address).mnemonic;
}

CNMEA0183& CNMEA0183::operator<<(const char* text) {
  // Building a std::string from a null pointer is undefined, hence the empty text in its place.
  Sentence = std::string(text == nullptr ? "" : text);
  return *this;
}

CNMEA0183& CNMEA0183::operator>>(std::string& text) {
  text = Sentence.Text;
  return *this;
}
