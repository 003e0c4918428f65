#pragma once

#include "tarvo/nmea/sentences/waypoint_bearing_distance.h"

/// BWC: bearing and distance to a waypoint along the great circle.
///
///     $--BWC,hhmmss.ss,llll.ll,a,yyyyy.yy,a,x.x,T,x.x,M,x.x,N,c--c*hh
///     $GPBWC,220516,5130.02,N,00046.34,W,213.8,T,218.0,M,0004.6,N,EGLM*21
class BWC : public tarvo::nmea::WaypointBearingDistance<BWC> {
 public:
  BWC();
};
