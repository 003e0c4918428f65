/*
 * Hands the shared waypoint event decoder the tag ZWP, nothing more.
 */
#include "tarvo/nmea/sentences/zwp.h"

ZWP::ZWP() : WaypointEventDecoder("ZWP") {}
