/*
 * Turns a payload into a message object: its number picks a decoder, and OtherMessage takes the
 * payload when there is none or the decoder refuses. Either way the caller gets a message, with
 * the refusal beside it.
 */
#include "tarvo/rtcm/decode.h"

#include "tarvo/rtcm/antenna_description.h"
#include "tarvo/rtcm/frame.h"
#include "tarvo/rtcm/glonass_biases.h"
#include "tarvo/rtcm/msm_header.h"
#include "tarvo/rtcm/other_message.h"
#include "tarvo/rtcm/reference_station.h"
#include "tarvo/rtcm/text_message.h"

namespace tarvo::rtcm {
namespace {

// A message of the type that decodes this number; empty for numbers without one.
std::unique_ptr<RtcmMessage> DecoderFor(int number) {
  switch (number) {
    case 1005:
    case 1006:
      return std::make_unique<ReferenceStation>();
    case 1007:
    case 1008:
    case 1033:
      return std::make_unique<AntennaDescription>();
    case 1029:
      return std::make_unique<TextMessage>();
    case 1230:
      return std::make_unique<GlonassBiases>();
    default:
      if (MsmHeader::IsMsm(number)) return std::make_unique<MsmHeader>();
      return nullptr;
  }
}

}  // namespace

DecodedMessage DecodeMessage(std::span<const std::uint8_t> payload) {
  const int number = MessageNumberOf(payload);
  DecodedMessage decoded;
  if (std::unique_ptr<RtcmMessage> message = DecoderFor(number)) {
    decoded.refusal = message->Read(payload);
    // A refused message is destroyed at the end of the outer if, so its partly read fields do not
    // reach the caller.
    if (decoded.refusal == RtcmRefusal::kNone) {
      decoded.message = std::move(message);
      return decoded;
    }
  }
  auto other = std::make_unique<OtherMessage>();
  const RtcmRefusal short_payload = other->Read(payload);
  // Still kNone here means no decoder was found; a decoder's own reason is kept over what
  // OtherMessage reports.
  if (decoded.refusal == RtcmRefusal::kNone) decoded.refusal = short_payload;
  decoded.message = std::move(other);
  return decoded;
}

}  // namespace tarvo::rtcm
