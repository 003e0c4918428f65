/*
 * Hands the shared waypoint event decoder the tag ZFI, nothing more.
 */
#include "tarvo/nmea/sentences/zfi.h"

ZFI::ZFI() : WaypointEventDecoder("ZFI") {}
