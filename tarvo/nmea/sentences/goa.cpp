/*
 * Reuses the WAYPOINT_POSITION decoder whole, setting only the mnemonic.
 */
#include "tarvo/nmea/sentences/goa.h"

GOA::GOA() {
  Mnemonic = "GOA";
}
