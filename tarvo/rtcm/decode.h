#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "tarvo/rtcm/message.h"

namespace tarvo::rtcm {

/// A frame's message: decoded by its type's decoder when there is one and it took the payload;
/// otherwise an OtherMessage (number, length, station where known, payload), with the reason
/// when a decoder refused it. Never empty.
struct DecodedMessage {
  std::unique_ptr<RtcmMessage> message;  ///< the message, never null
  /// Why the type's decoder refused the payload; kNone when it took it or there is none.
  RtcmRefusal refusal = RtcmRefusal::kNone;
};

DecodedMessage DecodeMessage(std::span<const std::uint8_t> payload);

}  // namespace tarvo::rtcm
