#pragma once

#include <optional>
#include <string>

#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/table_decoder.h"

/// GNS: GNSS fix data, with a fix mode for each satellite system.
///
///     $--GNS,hhmmss.ss,llll.ll,a,yyyyy.yy,a,c--c,xx,x.x,x.x,x.x,x.x,x.x,a*hh
///     $GNGNS,103600.01,5114.51176,N,00012.29380,W,ANNN,07,1.18,111.5,45.6,,,V*00
///
/// The mode field holds one letter per system, in the order GPS, GLONASS, Galileo, BeiDou,
/// QZSS, NavIC; a receiver sends as many letters as it has systems. The navigational status
/// (S safe, C caution, U unsafe, V not valid) is the field NMEA 4.10 added.
class GNS : public TableDecoder<GNS> {
 public:
  GNS();
  GNS(const GNS&) = default;
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const GNS& operator=(const GNS& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<GNS>& Fields();

  /// The mode letter of a system by its NMEA 4.10 id (1 GPS ... 6 NavIC), or 0 when the mode
  /// field has no letter for it.
  char ModeOfSystem(int system_id) const;

  std::string UtcText;
  platform::TimeValue FixTime;
  std::optional<LATLONG> Position;
  std::string ModeIndicators;
  std::optional<int> SatellitesInUse;
  std::optional<double> HorizontalDilution;
  std::optional<double> AltitudeMeters;
  std::optional<double> GeoidSeparationMeters;
  std::optional<double> DifferentialAgeSeconds;
  std::optional<int> DifferentialStationId;
  std::optional<std::string> NavigationalStatus;
};
