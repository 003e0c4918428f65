/*
 * Leaves decoding to WAYPOINT_POSITION and sets just the mnemonic.
 */
#include "tarvo/nmea/sentences/gxp.h"

GXP::GXP() {
  Mnemonic = "GXP";
}
