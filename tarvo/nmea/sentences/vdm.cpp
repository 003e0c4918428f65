/*
 * Gives the shared AIS envelope its sentence type and words the fragment received.
 */
#include "tarvo/nmea/sentences/vdm.h"

VDM::VDM() : AisEnvelope("VDM") {
  Empty();
}

std::string VDM::PlainEnglish() const {
  return "An AIS message was received: " + FragmentText() + ".";
}
