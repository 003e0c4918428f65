#pragma once

#include "tarvo/nmea/sentences/waypoint_bearing_distance.h"

/// BWR: bearing and distance to a waypoint along the rhumb line.
///
///     $--BWR,hhmmss.ss,llll.ll,a,yyyyy.yy,a,x.x,T,x.x,M,x.x,N,c--c*hh
///     $GPBWR,220516,5130.02,N,00046.34,W,213.8,T,218.0,M,0004.6,N,EGLM*30
class BWR : public tarvo::nmea::WaypointBearingDistance<BWR> {
 public:
  BWR();
  BWR(const BWR&) = default;  ///< copies every member
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const BWR& operator=(const BWR& other) { return AssignMembers(other); }
};
