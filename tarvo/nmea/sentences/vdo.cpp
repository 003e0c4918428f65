/*
 * Words an own-vessel AIS message around the FragmentText of its envelope base.
 */
#include "tarvo/nmea/sentences/vdo.h"

VDO::VDO() : AisEnvelope("VDO") {
  Empty();
}

std::string VDO::PlainEnglish() const {
  return "Your own vessel's AIS message: " + FragmentText() + ".";
}
