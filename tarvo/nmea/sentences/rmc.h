#pragma once

#include <optional>
#include <string>

#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/table_decoder.h"

/// RMC: recommended minimum navigation data. A sentence without a checksum is refused.
///
///     $--RMC,hhmmss.ss,A,llll.ll,a,yyyyy.yy,a,x.x,x.x,ddmmyy,x.x,a*hh
///     $GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A
///
/// Receivers of NMEA 2.3 and later add a mode letter after the variation direction, and those
/// of NMEA 4.10 and later a navigational status after it:
///
///     $GNRMC,235959.50,A,6010.55102,N,02457.30212,E,0.012,,280224,,,D,S*1F
class RMC : public TableDecoder<RMC> {
 public:
  RMC();
  RMC(const RMC&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const RMC& operator=(const RMC& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  bool SaysDataValid() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<RMC>& Fields();
  /// " Mode: autonomous. Navigational status: safe.", of the fields the sentence had.
  std::string ModeAndStatusWords() const;

  std::string UtcText;                      ///< UTC time of day as sent, hhmmss.ss
  platform::TimeValue FixTime;              ///< the UTC time of day of UtcText as a time value
  _NMEA0183_BOOLEAN Status = NMEA_UNKNOWN;  ///< A (True): data valid; V (False): warning, not valid
  LATLONG Position;                         ///< latitude and longitude
  double SpeedKnots = 0.0;                  ///< speed, knots
  double TrackDegreesTrue = 0.0;            ///< track made good, degrees true
  std::string DateText;                     ///< UTC date as sent, ddmmyy
  double MagneticVariation = 0.0;  ///< magnetic variation, degrees; which way in VariationDirection
  _eastwest VariationDirection = EW_UNKNOWN;  ///< E or W: the side the magnetic variation lies
  /// NMEA 2.3: how the fix was made, "A" autonomous, "D" differential, ... (gnss_words.h).
  std::optional<std::string> ModeIndicator;
  /// NMEA 4.10: "S" safe, "C" caution, "U" unsafe, "V" not valid.
  std::optional<std::string> NavigationalStatus;
  /// The moment of the fix: the time field on the date field's date.
  tarvo::nmea::OptionalUtcTime Utc;
};
