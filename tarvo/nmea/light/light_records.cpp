#include "tarvo/nmea/light/light_records.h"

namespace {

// The checksum is tested where it stands, after the "*": sentences of NMEA 2.3 and later
// carry a mode letter after the fields these records read.
_NMEA0183_BOOLEAN ChecksumState(const CNmeaSentence& sentence) {
  const int field = sentence.ChecksumFieldNumber();
  return field == 0 ? NMEA_UNKNOWN : sentence.IsChecksumBad(field);
}

}  // namespace

void CRMCResponse::Empty() {
  FixTime = {0, 0, 0};
  FixDate = {0, 0, 0};
  Status = NMEA_UNKNOWN;
  Latitude = {{0, 0, 0, 0}, NS_UNKNOWN};
  Longitude = {{0, 0, 0, 0}, EW_UNKNOWN};
  SpeedKnots = 0.0;
  TrackDegreesTrue = 0.0;
}

int CRMCResponse::Parse(const CNmeaSentence& sentence) {
  if (ChecksumState(sentence) != NMEA_FALSE) return 0;
  FixTime = sentence.Time(1);
  FixDate = sentence.Date(9);
  Status = sentence.Boolean(2);
  Latitude = sentence.Latitude(3, 4);
  Longitude = sentence.Longitude(5, 6);
  SpeedKnots = sentence.Double(7);
  TrackDegreesTrue = sentence.Double(8);
  return 1;
}

void CGGAResponse::Empty() {
  FixQuality = 0;
  SatellitesInUse = 0;
  AltitudeMeters = 0.0;
}

int CGGAResponse::Parse(const CNmeaSentence& sentence) {
  if (ChecksumState(sentence) == NMEA_TRUE) return 0;
  FixQuality = sentence.Integer(6);
  SatellitesInUse = sentence.Integer(7);
  AltitudeMeters = sentence.Double(9);
  return 1;
}
