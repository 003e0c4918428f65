/*
 * Runs a fragment through joining, dearmouring and decoding, stopping at the first stage that
 * yields nothing.
 */
#include "tarvo/nmea/ais/ais_receiver.h"

#include "tarvo/nmea/ais/payload_bits.h"

namespace tarvo::nmea::ais {

const AisMessage* AisReceiver::Take(const Fragment& fragment) {
  last_.reset();
  std::optional<JoinedPayload> joined = joiner_.Take(fragment, last_refusal_);
  if (!joined) return nullptr;
  PayloadBits bits;
  last_refusal_ = bits.Dearmour(joined->armoured, joined->fill_bits);
  if (last_refusal_ != PayloadRefusal::kNone) return nullptr;
  last_ = decoder_.Decode(bits, last_refusal_);
  // Decode gets only the bits, so the channel has to come from the joined payload.
  if (last_) last_->Channel = joined->channel;
  return last_.get();
}

}  // namespace tarvo::nmea::ais
