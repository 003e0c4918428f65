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
  GNS(const GNS&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const GNS& operator=(const GNS& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  bool SaysDataValid() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<GNS>& Fields();

  /// The mode letter of a system by its NMEA 4.10 id (1 GPS ... 6 NavIC), or 0 when the mode
  /// field has no letter for it.
  char ModeOfSystem(int system_id) const;

  std::string UtcText;              ///< UTC time of day as sent, hhmmss.ss
  platform::TimeValue FixTime;      ///< the UTC time of day of UtcText as a time value
  std::optional<LATLONG> Position;  ///< latitude and longitude; absent when there is no fix
  /// A mode letter per constellation: N no fix, A autonomous, D differential, P precise, R RTK, F
  /// float RTK, E estimated, M manual, S simulator.
  std::string ModeIndicators;
  std::optional<int> SatellitesInUse;        ///< number of satellites used in the fix
  std::optional<double> HorizontalDilution;  ///< horizontal dilution of precision
  std::optional<double> AltitudeMeters;      ///< antenna altitude above mean sea level, metres
  /// Geoid separation: the geoid above the WGS 84 ellipsoid, metres.
  std::optional<double> GeoidSeparationMeters;
  std::optional<double> DifferentialAgeSeconds;  ///< age of the differential corrections, seconds
  std::optional<int> DifferentialStationId;      ///< differential reference station ID
  /// Navigational status (NMEA 4.10): S safe, C caution, U unsafe, V not valid.
  std::optional<std::string> NavigationalStatus;
};
