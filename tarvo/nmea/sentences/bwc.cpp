/*
 * Gives the shared waypoint bearing and distance decoder the BWC mnemonic, then empties it.
 */
#include "tarvo/nmea/sentences/bwc.h"

BWC::BWC() : WaypointBearingDistance("BWC") {
  Empty();
}
