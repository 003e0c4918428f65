/*
 * Shows a visitor the three common fields first, then the derived type's own.
 */
#include "tarvo/nmea/ais/ais_message.h"

namespace tarvo::nmea::ais {

void AisMessage::Visit(AisFieldVisitor& visitor) const {
  visitor.Integer("type", Type);
  visitor.Integer("repeat", Repeat);
  visitor.Integer("mmsi", Mmsi);
  VisitFields(visitor);
}

}  // namespace tarvo::nmea::ais
