#pragma once

#include "tarvo/nmea/sentences/waypoint_position.h"

/// GXF: waypoint reached, located by Transit (the layout is WAYPOINT_POSITION's).
class GXF : public WAYPOINT_POSITION {
 public:
  GXF();
};
