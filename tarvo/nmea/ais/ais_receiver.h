#pragma once

#include <cstddef>
#include <memory>

#include "tarvo/nmea/ais/ais_message.h"
#include "tarvo/nmea/ais/fragment_joiner.h"
#include "tarvo/nmea/ais/message_decoder.h"
#include "tarvo/nmea/ais/payload_refusal.h"

namespace tarvo::nmea::ais {

/// Turns the fragments of VDM/VDO sentences into AIS messages: joins them, takes the payload
/// out of its armouring and decodes it.
///
///   AisReceiver receiver;
///   if (const AisMessage* message = receiver.Take(fragment)) show(message->PlainEnglish());
class AisReceiver {
 public:
  /// The message `fragment` completed, valid until the next Take; null when it completed none
  /// (LastRefusal says why, kNone while the message waits for more fragments).
  const AisMessage* Take(const Fragment& fragment);

  /// Why the last Take gave no message; kNone when it gave one or the message waits for more
  /// fragments.
  PayloadRefusal LastRefusal() const { return last_refusal_; }
  /// Messages given up before their last fragment arrived.
  std::size_t Abandoned() const { return joiner_.Abandoned(); }

 private:
  FragmentJoiner joiner_;
  MessageDecoder decoder_;
  std::unique_ptr<AisMessage> last_;
  PayloadRefusal last_refusal_ = PayloadRefusal::kNone;
};

}  // namespace tarvo::nmea::ais
