/*
 * Names the sentence; decoding and layout come from WAYPOINT_POSITION.
 */
#include "tarvo/nmea/sentences/gla.h"

GLA::GLA() {
  Mnemonic = "GLA";
}
