#pragma once

#include "tarvo/nmea/sentences/waypoint_position.h"

/// GOA: waypoint reached, located by Omega (the layout is WAYPOINT_POSITION's).
class GOA : public WAYPOINT_POSITION {
 public:
  GOA();
};
