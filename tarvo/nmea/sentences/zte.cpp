/*
 * Hands the shared waypoint event decoder the tag ZTE, nothing more.
 */
#include "tarvo/nmea/sentences/zte.h"

ZTE::ZTE() : WaypointEventDecoder("ZTE") {}
