#pragma once

#include "tarvo/nmea/sentences/waypoint_position.h"

/// GDF: waypoint reached, located by dead reckoning (the layout is WAYPOINT_POSITION's).
class GDF : public WAYPOINT_POSITION {
 public:
  GDF();
};
