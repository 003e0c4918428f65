/*
 * Presents a message that has no field table by its type, sender and bit count, and shows visitors
 * its payload as hexadecimal text.
 */
#include "tarvo/nmea/ais/other_message.h"

#include "tarvo/platform/format.h"

namespace tarvo::nmea::ais {

std::string OtherMessage::PlainEnglish() const {
  return platform::Format("AIS message of type %d from %d: %zu bits", Type, Mmsi, BitCount);
}

void OtherMessage::VisitFields(AisFieldVisitor& visitor) const {
  visitor.Integer("bitcount", static_cast<long long>(BitCount));
  visitor.Text("data", Data);
}

}  // namespace tarvo::nmea::ais
