/*
 * Adds its own mnemonic to the decoder inherited from WAYPOINT_POSITION.
 */
#include "tarvo/nmea/sentences/gdf.h"

GDF::GDF() {
  Mnemonic = "GDF";
}
