#pragma once

#include "tarvo/nmea/sentences/waypoint_position.h"

/// GLA: waypoint reached, located by Loran-C (the layout is WAYPOINT_POSITION's).
class GLA : public WAYPOINT_POSITION {
 public:
  GLA();
};
