#pragma once

#include "tarvo/nmea/sentences/waypoint_position.h"

/// GDA: waypoint reached, located by dead reckoning (the layout is WAYPOINT_POSITION's).
class GDA : public WAYPOINT_POSITION {
 public:
  GDA();
};
