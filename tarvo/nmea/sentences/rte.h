#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "tarvo/nmea/core/table_decoder.h"

/// RTE: the waypoints of a route, over as many sentences as the route needs. No checksum
/// test is made.
///
///     $--RTE,x.x,x.x,a,c--c,c--c,...,c--c*hh
///     $GPRTE,2,1,c,0,PBRCPK,PBRTO,PTELGR,PPLAND,PYAMBU,PPFAIR,PWARRN,PMORTL,PLISMR*73
///
/// RouteKind: 1 complete route ("c"), 2 working route ("w"), 0 anything else. Sentence
/// number 1 starts a new list, as does a sentence of another route (count, kind or
/// identifier); the later sentences of the route give their waypoints in their place, so the
/// list holds the whole route once its last sentence has arrived. A sentence number that comes
/// again replaces its part rather than adding to it, so a receiver that repeats its route
/// (most do, every few seconds) never grows the list. The list holds at most kMaxWaypoints;
/// a sentence number outside 1..kMaxWaypoints adds nothing. The list is not written: a
/// written RTE ends after the route identifier.
class RTE : public TableDecoder<RTE> {
 public:
  RTE();

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<RTE>& Fields();

  double SentenceCount = 0.0;   ///< how many RTE sentences the route takes
  double SentenceNumber = 0.0;  ///< which of them this sentence is, from 1
  /// As its letter's code: c (complete route) or w (working route, from the present leg).
  int RouteKind = 0;
  std::string RouteID;                    ///< route identifier
  std::vector<std::string> WaypointList;  ///< waypoint identifiers of this sentence, in route order

  /// Longer than the routes receivers hold (a few tens to 250 points), small enough that a
  /// stream of route sentences cannot use memory without bound.
  static constexpr std::size_t kMaxWaypoints = 500;

 private:
  friend struct RouteGathering;

  /// The route being gathered: its count, kind and identifier, and the waypoints of each of
  /// its sentences by sentence number.
  std::string route_key_;
  std::map<int, std::vector<std::string>> parts_;
};
