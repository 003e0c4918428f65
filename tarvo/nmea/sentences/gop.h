#pragma once

#include "tarvo/nmea/sentences/waypoint_position.h"

/// GOP: waypoint reached, located by Omega (the layout is WAYPOINT_POSITION's).
class GOP : public WAYPOINT_POSITION {
 public:
  GOP();
};
