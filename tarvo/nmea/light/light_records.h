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

  void Empty();
  /// 1 when filled; 0 when the checksum is wrong or missing, leaving every member unchanged.
  int Parse(const CNmeaSentence& sentence);

  NMEA_TIME FixTime;
  NMEA_DATE FixDate;
  _NMEA0183_BOOLEAN Status;
  NMEA_LATITUDE Latitude;
  NMEA_LONGITUDE Longitude;
  double SpeedKnots;
  double TrackDegreesTrue;
};

/// A few values of a GGA sentence, filled by the light reader. A sentence without a checksum
/// is accepted.
class CGGAResponse {
 public:
  CGGAResponse() { Empty(); }
  ~CGGAResponse() { Empty(); }
  CGGAResponse(const CGGAResponse&) = default;             ///< copies every member
  CGGAResponse& operator=(const CGGAResponse&) = default;  ///< copies every member

  void Empty();
  /// 1 when filled; 0 when the checksum is wrong, leaving every member unchanged.
  int Parse(const CNmeaSentence& sentence);

  int FixQuality;
  int SatellitesInUse;
  double AltitudeMeters;
};
