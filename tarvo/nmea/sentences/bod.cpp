#include "tarvo/nmea/sentences/bod.h"

#include "tarvo/platform/format.h"

BOD::BOD() : OriginDestinationBearing("BOD") {
  Empty();
}

std::string BOD::PlainEnglish() const {
  return platform::Format("You are bearing %5.2f degrees true (%5.2f degrees magnetic).",
                          TrueBearing, MagneticBearing);
}
