#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tarvo/rtcm/message.h"

namespace tarvo::rtcm {

/// A message without a decoder of its own, or one a decoder refused: its number, its length,
/// its station where messages of its number carry one right after the number, and the payload
/// as it came, so nothing is hidden.
class OtherMessage : public RtcmMessage {
 public:
  RtcmRefusal Read(std::span<const std::uint8_t> payload) override;
  std::vector<std::uint8_t> Encode() const override { return Payload; }
  std::string PlainEnglish() const override;
  bool HasStationId() const override;

  std::vector<std::uint8_t> Payload;  ///< the payload as it came

 protected:
  /// Shows nothing more: the payload is not a member visitors see.
  void VisitFields(RtcmFieldVisitor&) const override {}
};

}  // namespace tarvo::rtcm
