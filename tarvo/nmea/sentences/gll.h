#pragma once

#include <optional>
#include <string>

#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/table_decoder.h"

/// GLL: geographic position, latitude and longitude, with the time of the fix.
///
///     $--GLL,llll.ll,a,yyyyy.yy,a,hhmmss.ss,A*hh
///     $GPGLL,4916.45,N,12311.12,W,225444,A*31
///
/// Receivers of NMEA 2.3 and later add a mode letter after the status.
class GLL : public TableDecoder<GLL> {
 public:
  GLL();
  GLL(const GLL&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const GLL& operator=(const GLL& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  bool SaysDataValid() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<GLL>& Fields();

  std::string UtcText;                      ///< UTC time of day as sent, hhmmss.ss
  platform::TimeValue FixTime;              ///< the UTC time of day of UtcText as a time value
  _NMEA0183_BOOLEAN Status = NMEA_UNKNOWN;  ///< A (True): data valid; V (False): warning, not valid
  LATLONG Position;                         ///< latitude and longitude
  /// NMEA 2.3: how the fix was made, "A" autonomous, "D" differential, ... (gnss_words.h).
  std::optional<std::string> ModeIndicator;
  /// The moment of the fix: the time field on the stream's date (see utc_field_rows.h).
  tarvo::nmea::OptionalUtcTime Utc;
};
