#include "tarvo/nmea/light/light_records.h"

#include "tarvo/nmea/core/empty_sentence.h"

namespace {

// The checksum is tested where it stands, after the "*": sentences of NMEA 2.3 and later
// carry a mode letter after the fields these records read.
_NMEA0183_BOOLEAN ChecksumState(const NmeaSentenceFields& fields) {
  const int field = fields.ChecksumFieldNumber();
  return field == 0 ? NMEA_UNKNOWN : fields.IsChecksumBad(field);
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
  using Kind = NmeaSentenceFields::FieldKind;
  const NmeaSentenceFields fields = sentence.Fields();
  if (ChecksumState(fields) != NMEA_FALSE || tarvo::nmea::CarriesNoData(sentence.Text)) return 0;
  FixTime = fields.Time(1);
  FixDate = fields.Date(9);
  // A line with a garbled field is no valid fix, whatever its status letter says.
  const bool garbled = fields.IsGarbled(1, Kind::kTime) || fields.IsGarbled(2, Kind::kTruth) ||
                       fields.IsPositionGarbled(3) || fields.IsGarbled(7, Kind::kNumber) ||
                       fields.IsGarbled(8, Kind::kNumber) || fields.IsGarbled(9, Kind::kDate);
  Status = garbled ? NMEA_FALSE : fields.Boolean(2);
  Latitude = fields.Latitude(3, 4);
  Longitude = fields.Longitude(5, 6);
  SpeedKnots = fields.Double(7);
  TrackDegreesTrue = fields.Double(8);
  return 1;
}

void CGGAResponse::Empty() {
  FixQuality = 0;
  SatellitesInUse = 0;
  AltitudeMeters = 0.0;
}

int CGGAResponse::Parse(const CNmeaSentence& sentence) {
  const NmeaSentenceFields fields = sentence.Fields();
  if (ChecksumState(fields) == NMEA_TRUE || tarvo::nmea::CarriesNoData(sentence.Text)) return 0;
  using Kind = NmeaSentenceFields::FieldKind;
  // A line with a garbled field is no valid fix: its quality reads 0, "invalid".
  const bool garbled = fields.IsGarbled(6, Kind::kWholeNumber) ||
                       fields.IsGarbled(7, Kind::kWholeNumber) ||
                       fields.IsGarbled(9, Kind::kNumber);
  FixQuality = garbled ? 0 : fields.Integer(6);
  SatellitesInUse = fields.Integer(7);
  AltitudeMeters = fields.Double(9);
  return 1;
}
