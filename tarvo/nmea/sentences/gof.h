#pragma once

#include "tarvo/nmea/sentences/waypoint_position.h"

/// GOF: waypoint reached, located by Omega (the layout is WAYPOINT_POSITION's).
class GOF : public WAYPOINT_POSITION {
 public:
  GOF();
};
