#pragma once

#include <cstddef>
#include <memory>

#include "tarvo/nmea/ais/ais_message.h"
#include "tarvo/nmea/ais/class_b_static_data.h"
#include "tarvo/nmea/ais/payload_bits.h"
#include "tarvo/nmea/ais/payload_refusal.h"
#include "tarvo/nmea/ais/recently_used_map.h"

namespace tarvo::nmea::ais {

/// Decodes whole AIS payloads into messages of their types. It keeps the static data of class
/// B vessels (type 24) by MMSI to join their parts A and B, for a bounded number of vessels
/// (those heard least recently make room).
class MessageDecoder {
 public:
  /// How many vessels' class B static data parts are kept for joining, at the most.
  static constexpr std::size_t kMostVesselsRemembered = 4096;

  /// The message, or null with the reason in `refusal`. Types without a decoder of their own
  /// give an OtherMessage.
  std::unique_ptr<AisMessage> Decode(const PayloadBits& bits, PayloadRefusal& refusal);

 private:
  std::unique_ptr<AisMessage> DecodeStaticData(const PayloadBits& bits, PayloadRefusal& refusal);

  RecentlyUsedMap<ClassBStaticData> static_data_{kMostVesselsRemembered};
};

}  // namespace tarvo::nmea::ais
