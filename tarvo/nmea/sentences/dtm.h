#pragma once

#include <optional>
#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// DTM: the datum the positions of the other sentences are given in.
///
///     $--DTM,ccc,a,x.x,a,x.x,a,x.x,ccc*hh
///     $GPDTM,999,CH95,0.08,N,0.07,E,-47.7,W84*1C
///
/// The local datum's position is offset from the reference datum by the latitude and
/// longitude offsets (in minutes) and the altitude offset (in meters). Datum codes: W84
/// WGS 84, W72 WGS 72, S85 SGS 85, P90 PE 90, 999 user defined, or an IHO datum code.
class DTM : public TableDecoder<DTM> {
 public:
  DTM();
  DTM(const DTM&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const DTM& operator=(const DTM& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<DTM>& Fields();

  /// Local datum code: W84, W72, S85, P90, 999 user defined, or an IHO code.
  std::string LocalDatum;
  std::optional<std::string> Subdivision;  ///< local datum subdivision code
  /// Latitude offset from the reference datum, minutes.
  std::optional<double> LatitudeOffsetMinutes;
  /// N or S: the direction of the latitude offset.
  NORTHSOUTH LatitudeOffsetHemisphere = NS_UNKNOWN;
  /// Longitude offset from the reference datum, minutes.
  std::optional<double> LongitudeOffsetMinutes;
  /// E or W: the direction of the longitude offset.
  _eastwest LongitudeOffsetHemisphere = EW_UNKNOWN;
  std::optional<double> AltitudeOffsetMeters;  ///< altitude offset from the reference datum, metres
  std::string ReferenceDatum;                  ///< reference datum code, W84 for WGS 84
};
