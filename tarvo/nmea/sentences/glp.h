#pragma once

#include "tarvo/nmea/sentences/waypoint_position.h"

/// GLP: waypoint reached, located by Loran-C (the layout is WAYPOINT_POSITION's).
class GLP : public WAYPOINT_POSITION {
 public:
  GLP();
};
