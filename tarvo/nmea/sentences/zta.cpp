/*
 * Hands the shared waypoint event decoder the tag ZTA, nothing more.
 */
#include "tarvo/nmea/sentences/zta.h"

ZTA::ZTA() : WaypointEventDecoder("ZTA") {}
