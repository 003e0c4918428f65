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
  /// Copies every member, the container and the names included.
  WAYPOINT_POSITION(const WAYPOINT_POSITION&) = default;
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const WAYPOINT_POSITION& operator=(const WAYPOINT_POSITION& other) {
    return AssignMembers(other);
  }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<WAYPOINT_POSITION>& Fields();

  std::string UtcText;          ///< UTC time of day as sent, hhmmss.ss
  platform::TimeValue FixTime;  ///< the UTC time of day of UtcText as a time value
  /// The moment of the time field in UTC (utc_field_rows.h).
  tarvo::nmea::OptionalUtcTime Utc;
  LATLONG Position;          ///< latitude and longitude
  std::string WaypointName;  ///< waypoint identifier
};
