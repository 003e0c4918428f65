/*
 * Sets only the mnemonic; WAYPOINT_POSITION supplies the rest.
 */
#include "tarvo/nmea/sentences/gda.h"

GDA::GDA() {
  Mnemonic = "GDA";
}
