/*
 * Keeps the WAYPOINT_POSITION decoder and changes just the mnemonic.
 */
#include "tarvo/nmea/sentences/glf.h"

GLF::GLF() {
  Mnemonic = "GLF";
}
