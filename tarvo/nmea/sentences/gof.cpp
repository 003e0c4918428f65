/*
 * Takes everything from WAYPOINT_POSITION except the mnemonic set here.
 */
#include "tarvo/nmea/sentences/gof.h"

GOF::GOF() {
  Mnemonic = "GOF";
}
