/*
 * Hands the shared waypoint time text decoder the tag ZFO.
 */
#include "tarvo/nmea/sentences/zfo.h"

ZFO::ZFO() : WaypointTimeTextDecoder("ZFO") {}
