/*
 * Differs from its WAYPOINT_POSITION base only in the mnemonic set here.
 */
#include "tarvo/nmea/sentences/gdp.h"

GDP::GDP() {
  Mnemonic = "GDP";
}
