#pragma once

#include <string>

#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/table_decoder.h"

/// WPL: the location of a waypoint.
///
///     $--WPL,llll.ll,a,yyyyy.yy,a,c--c*hh
///     $GPWPL,4917.16,N,12310.64,W,003*65
class WPL : public TableDecoder<WPL> {
 public:
  WPL();
  WPL(const WPL&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const WPL& operator=(const WPL& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<WPL>& Fields();

  LATLONG Position;          ///< latitude and longitude
  std::string WaypointName;  ///< waypoint identifier
};
