#pragma once

#include "tarvo/nmea/sentences/waypoint_position.h"

/// GXP: waypoint reached, located by Transit (the layout is WAYPOINT_POSITION's).
class GXP : public WAYPOINT_POSITION {
 public:
  GXP();
};
