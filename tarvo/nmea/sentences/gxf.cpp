/*
 * Adds only its mnemonic to the decoder inherited from WAYPOINT_POSITION.
 */
#include "tarvo/nmea/sentences/gxf.h"

GXF::GXF() {
  Mnemonic = "GXF";
}
