#pragma once

#include <optional>
#include <string>

#include "tarvo/nmea/core/table_decoder.h"
#include "tarvo/platform/format.h"

namespace tarvo::nmea {

/// The members and fields VDM and VDO share: one fragment of an AIS message, its payload kept
/// as the armoured text it arrives in. These sentences start with "!" rather than "$".
///
///     !--VDM,x,x,x,a,s--s,x*hh
///
/// A message longer than one sentence comes in fragments that share a sequential message id
/// (empty for a message of one fragment); the fill bits pad the payload's last character.
template <class Decoder>
class AisEnvelope : public TableDecoder<Decoder> {
 public:
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const FieldTable<Decoder>& Fields() {
    static const FieldTable<Decoder> table{
        IntegerField<Decoder, int>(&Decoder::FragmentCount, 1, "FragmentCount"),
        IntegerField<Decoder, int>(&Decoder::FragmentNumber, 2, "FragmentNumber"),
        OptionalField<Decoder, int>(&Decoder::MessageId, 3, "MessageId"),
        OptionalField<Decoder, std::string>(&Decoder::Channel, 4, "Channel"),
        TextField<Decoder>(&Decoder::Payload, 5, "Payload"),
        IntegerField<Decoder, int>(&Decoder::FillBits, 6, "FillBits"),
    };
    return table;
  }

  /// The header write with the "!" of an encapsulation sentence.
  int Write(CSENTENCE& sentence) override {
    const int written = TableDecoder<Decoder>::Write(sentence);
    sentence.Text[0] = '!';  ///< the checksum starts after it, so it stays as it is
    return written;
  }

  /// "fragment 1 of 2 (message 3) on channel B, 56 characters of payload, 0 fill bits"
  std::string FragmentText() const {
    std::string text = platform::Format("fragment %d of %d", FragmentNumber, FragmentCount);
    if (MessageId) text += platform::Format(" (message %d)", *MessageId);
    if (Channel) text += " on channel " + *Channel;
    return text +
           platform::Format(", %zu characters of payload, %d fill bits", Payload.size(), FillBits);
  }

  int FragmentCount = 0;   ///< how many sentences the AIS message is split into, 1 to 9
  int FragmentNumber = 0;  ///< which of them this sentence is, from 1
  /// Sequential message identifier joining the fragments, 0 to 9; absent for a one-sentence
  /// message.
  std::optional<int> MessageId;
  std::optional<std::string> Channel;  ///< radio channel, A or B (1 or 2 from some units)
  std::string Payload;                 ///< the armored payload, six bits a character
  int FillBits = 0;                    ///< fill bits added to the payload's last character, 0 to 5

 protected:
  /// A decoder of the sentence type `mnemonic`.
  explicit AisEnvelope(const char* mnemonic) : TableDecoder<Decoder>(mnemonic) {
    this->TalkerId = "AI";  // the talker of AIS equipment
  }
};

}  // namespace tarvo::nmea
