/*
 * Hands the shared waypoint event decoder the tag ZPI, nothing more.
 */
#include "tarvo/nmea/sentences/zpi.h"

ZPI::ZPI() : WaypointEventDecoder("ZPI") {}
