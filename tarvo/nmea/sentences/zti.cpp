/*
 * Hands the shared waypoint event decoder the tag ZTI, nothing more.
 */
#include "tarvo/nmea/sentences/zti.h"

ZTI::ZTI() : WaypointEventDecoder("ZTI") {}
