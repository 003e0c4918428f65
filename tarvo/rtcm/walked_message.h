#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tarvo/rtcm/bit_reader.h"
#include "tarvo/rtcm/bit_writer.h"
#include "tarvo/rtcm/frame.h"
#include "tarvo/rtcm/message.h"

namespace tarvo::rtcm {

/// A message type that lists its fields once, in `template <class Walker> void Fields(Walker&)`,
/// as calls such as `bits.Unsigned(StationId, 12)`: walked with a BitReader the list decodes a
/// payload, walked with a BitWriter it encodes one. The type's source defines Fields and
/// instantiates it for both (RTCM_WALKED_MESSAGE).
template <class Derived>
class WalkedMessage : public RtcmMessage {
 public:
  /// Decodes `payload` by walking Fields with a BitReader; kTooShort when it overran.
  RtcmRefusal Read(std::span<const std::uint8_t> payload) override {
    BitReader bits(payload);
    static_cast<Derived&>(*this).Fields(bits);
    Length = payload.size();
    return bits.Overrun() ? RtcmRefusal::kTooShort : RtcmRefusal::kNone;
  }

  /// Encodes the members by walking Fields with a BitWriter; empty when refused or too long for a
  /// frame.
  std::vector<std::uint8_t> Encode() const override {
    Derived copy = static_cast<const Derived&>(*this);
    BitWriter bits;
    copy.Fields(bits);
    if (bits.Refused() || bits.Payload().size() > kLongestPayload) return {};
    return bits.Payload();
  }

 protected:
  /// The number and station every walked message starts with.
  template <class Walker>
  void NumberAndStation(Walker& bits) {
    bits.Unsigned(MessageNumber, 12);
    bits.Unsigned(StationId, 12);
  }
};

// The walks a message type's source provides.
#define RTCM_WALKED_MESSAGE(Type)                          \
  template void Type::Fields<BitReader>(BitReader & bits); \
  template void Type::Fields<BitWriter>(BitWriter & bits)

}  // namespace tarvo::rtcm
