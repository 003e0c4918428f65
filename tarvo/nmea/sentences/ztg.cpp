/*
 * Hands the shared waypoint time text decoder the tag ZTG.
 */
#include "tarvo/nmea/sentences/ztg.h"

ZTG::ZTG() : WaypointTimeTextDecoder("ZTG") {}
