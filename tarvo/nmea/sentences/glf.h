#pragma once

#include "tarvo/nmea/sentences/waypoint_position.h"

/// GLF: waypoint reached, located by Loran-C (the layout is WAYPOINT_POSITION's).
class GLF : public WAYPOINT_POSITION {
 public:
  GLF();
};
