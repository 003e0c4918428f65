#pragma once

#include "tarvo/nmea/light/nmea_sentence.h"

/// A few values of an RMC sentence, filled by the light reader. The caller passes only RMC
/// sentences; the mnemonic is not checked. A sentence without a checksum is refused.
class CRMCResponse {
 public:
  CRMCResponse() { Empty(); }
  ~CRMCResponse() { Empty(); }
  CRMCResponse(const CRMCResponse&) = default;             ///< copies every member
  CRMCResponse& operator=(const CRMCResponse&) = default;  ///< copies every member

  /// Sets every member to 0 or unknown.
  void Empty();
  /// 1 when filled; 0 when the checksum is wrong or missing, or no field after the address
  /// carries data, leaving every member unchanged.
  int Parse(const CNmeaSentence& sentence);

  NMEA_TIME FixTime;  ///< UTC time of the fix
  NMEA_DATE FixDate;  ///< UTC date of the fix
  /// A (True): data valid; V (False): receiver warning, or a field of the line garbled (no
  /// number, time, date or position of its kind, or out of range; such a field reads 0)
  _NMEA0183_BOOLEAN Status;
  NMEA_LATITUDE Latitude;    ///< latitude of the fix
  NMEA_LONGITUDE Longitude;  ///< longitude of the fix
  double SpeedKnots;         ///< speed over ground, knots
  double TrackDegreesTrue;   ///< track made good, degrees true
};

/// A few values of a GGA sentence, filled by the light reader. A sentence without a checksum
/// is accepted.
class CGGAResponse {
 public:
  CGGAResponse() { Empty(); }
  ~CGGAResponse() { Empty(); }
  CGGAResponse(const CGGAResponse&) = default;             ///< copies every member
  CGGAResponse& operator=(const CGGAResponse&) = default;  ///< copies every member

  /// Sets every member to 0 or unknown.
  void Empty();
  /// 1 when filled; 0 when the checksum is wrong or no field after the address carries data,
  /// leaving every member unchanged.
  int Parse(const CNmeaSentence& sentence);

  /// 0 invalid (also when a field read is garbled, reading 0), 1 GPS fix, 2 DGPS, 4 RTK fixed,
  /// 5 RTK float, 6 estimated, ...
  int FixQuality;
  int SatellitesInUse;    ///< number of satellites used in the fix
  double AltitudeMeters;  ///< antenna altitude above mean sea level, metres
};
