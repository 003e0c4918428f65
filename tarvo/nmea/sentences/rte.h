#pragma once

#include <string>
#include <vector>

#include "tarvo/nmea/core/table_decoder.h"

// RTE: the waypoints of a route, over as many sentences as the route needs. No checksum
// test is made.
//
//   $--RTE,x.x,x.x,a,c--c,c--c,...,c--c*hh
//   $GPRTE,2,1,c,0,PBRCPK,PBRTO,PTELGR,PPLAND,PYAMBU,PPFAIR,PWARRN,PMORTL,PLISMR*73
//
// RouteKind: 1 complete route ("c"), 2 working route ("w"), 0 anything else. Sentence
// number 1 starts a new list; the later sentences of the route add their waypoints to it, so
// the list holds the whole route once its last sentence has arrived. The list is not
// written: a written RTE ends after the route identifier.
class RTE : public TableDecoder<RTE> {
 public:
  RTE();

  static const tarvo::nmea::FieldTable<RTE>& Fields();

  double SentenceCount = 0.0;
  double SentenceNumber = 0.0;
  int RouteKind = 0;
  std::string RouteID;
  std::vector<std::string> WaypointList;
};
