/*
 * Sets only the mnemonic; the members and field table come from WaypointDistance.
 */
#include "tarvo/nmea/sentences/wdc.h"

WDC::WDC() : WaypointDistance("WDC") {
  Empty();
}
