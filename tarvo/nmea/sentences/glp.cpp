/*
 * Gives the inherited WAYPOINT_POSITION decoder this sentence's mnemonic.
 */
#include "tarvo/nmea/sentences/glp.h"

GLP::GLP() {
  Mnemonic = "GLP";
}
