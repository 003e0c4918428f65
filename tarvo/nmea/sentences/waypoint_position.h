#pragma once

#include <string>

#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/table_decoder.h"

/// The vessel was at a named waypoint at a given time, and this is where the waypoint lies.
/// Eleven sentences share the layout (GDA, GDF, GDP, GLA, GLF, GLP, GOA, GOF, GOP, GXF, GXP);
/// each has a class of its own that only names its mnemonic.
///
///     $--GLP,hhmmss.ss,llll.ll,a,yyyyy.yy,a,c--c*hh
///     $GPGLP,104500,4807.038,N,01131.000,E,HARBOUR*24
///
/// Empty keeps the waypoint name: an emptied decoder still names the last waypoint.
class WAYPOINT_POSITION : public TableDecoder<WAYPOINT_POSITION> {
 public:
  WAYPOINT_POSITION();
  WAYPOINT_POSITION(const WAYPOINT_POSITION&) = default;
  const WAYPOINT_POSITION& operator=(const WAYPOINT_POSITION& other) {
    return AssignMembers(other);
  }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<WAYPOINT_POSITION>& Fields();

  std::string UtcText;
  platform::TimeValue FixTime;
  /// The moment of the time field in UTC (utc_field_rows.h).
  tarvo::nmea::OptionalUtcTime Utc;
  LATLONG Position;
  std::string WaypointName;
};
