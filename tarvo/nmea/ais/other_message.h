#pragma once

#include <cstddef>
#include <string>

#include "tarvo/nmea/ais/ais_message.h"
#include "tarvo/nmea/ais/payload_bits.h"

namespace tarvo::nmea::ais {

/// A message of a type without a decoder of its own: its type, repeat indicator and MMSI, and
/// every bit of the payload, so nothing is lost.
class OtherMessage : public AisMessage {
 public:
  std::string PlainEnglish() const override;

  std::size_t BitCount = 0;  ///< the number of payload bits
  std::string Data;          ///< the payload's bits as hexadecimal digits, from the first bit

 protected:
  /// Shows the members of this type, in bit order.
  void VisitFields(AisFieldVisitor& visitor) const override;
};

}  // namespace tarvo::nmea::ais
