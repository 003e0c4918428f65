/*
 * Sets up the same shared decoder as BWC under the mnemonic BWR.
 */
#include "tarvo/nmea/sentences/bwr.h"

BWR::BWR() : WaypointBearingDistance("BWR") {
  Empty();
}
