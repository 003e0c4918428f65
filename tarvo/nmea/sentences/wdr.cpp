/*
 * Sets only the mnemonic; the members and field table come from WaypointDistance.
 */
#include "tarvo/nmea/sentences/wdr.h"

WDR::WDR() : WaypointDistance("WDR") {
  Empty();
}
