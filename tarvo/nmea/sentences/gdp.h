#pragma once

#include "tarvo/nmea/sentences/waypoint_position.h"

/// GDP: waypoint reached, located by dead reckoning (the layout is WAYPOINT_POSITION's).
class GDP : public WAYPOINT_POSITION {
 public:
  GDP();
};
