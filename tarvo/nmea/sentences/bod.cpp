/*
 * Names the BOD sentence type over the shared origin and destination layout, and puts its two
 * bearings into words.
 */
#include "tarvo/nmea/sentences/bod.h"

#include "tarvo/nmea/core/value_words.h"

BOD::BOD() : OriginDestinationBearing("BOD") {
  Empty();
}

std::string BOD::PlainEnglish() const {
  // Presence decides the wording, not the value, so a bearing sent as 0 is still reported.
  // Bearings 099.3 and 105.6 give "You are bearing 99.30 degrees true (105.60 degrees magnetic)."
  return tarvo::nmea::WordsIfPresent(tarvo::nmea::IsFieldGiven(*this, 1),
                                     "Your true bearing is not available",
                                     "You are bearing %5.2f degrees true", TrueBearing) +
         tarvo::nmea::WordsIfPresent(tarvo::nmea::IsFieldGiven(*this, 3),
                                     " (magnetic bearing not available).",
                                     " (%5.2f degrees magnetic).", MagneticBearing);
}
