// Fuzz target: any bytes through the light reader: every field reader, the RMC and GGA records
// and the angle conversions. A sentence reads its fields through the index it makes when it is
// built; the same text given to a reader afterwards is read by a scan, and both must give the
// same fields, and the RMC record holds no value out of its range.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/field_readers.h"
#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/input_lines.h"
#include "tarvo/tarvo.h"

namespace {

constexpr int kMostFieldsRead = 48;

void ReadField(const CNmeaSentence& sentence, int field) {
  tarvo::fuzz::ReadSharedFieldKinds(sentence, field);
  (void)sentence.Date(field);
  (void)CNmeaSentence::NmeaAngleToHundrethsOfSeconds(sentence.Angle(field));
  (void)CNmeaSentence::NmeaBearingToHundrethsOfDegrees(sentence.Double(field));
  (void)sentence.Latitude(field, field + 1);
  (void)sentence.Longitude(field, field + 1);
}

// No value the RMC record holds lies outside its range: a coordinate with a hemisphere within
// 90 or 180 degrees, minutes and seconds below 60, a time of day and a calendar date in range.
void CheckRanges(const CRMCResponse& rmc, const std::string& text) {
  const auto angle_in_range = [](const NMEA_ANGLE& angle, unsigned most_degrees) {
    return angle.Minutes < 60 && angle.Seconds < 60 && angle.Hundredths < 100 &&
           (angle.Degrees < most_degrees || (angle.Degrees == most_degrees && angle.Minutes == 0 &&
                                             angle.Seconds == 0 && angle.Hundredths == 0));
  };
  if (rmc.Latitude.Hemisphere != NS_UNKNOWN)
    tarvo::fuzz::Check(angle_in_range(rmc.Latitude.Angle, 90), "a latitude out of range", text);
  if (rmc.Longitude.Hemisphere != EW_UNKNOWN)
    tarvo::fuzz::Check(angle_in_range(rmc.Longitude.Angle, 180), "a longitude out of range", text);
  const NMEA_TIME& time = rmc.FixTime;
  tarvo::fuzz::Check(time.Hour < 24 && time.Minute < 60 && time.Second <= 60,
                     "a time of day out of range", text);
  const NMEA_DATE& date = rmc.FixDate;
  tarvo::fuzz::Check(date.Day == 0 || (date.Day <= 31 && date.Month >= 1 && date.Month <= 12),
                     "a date out of range", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(tarvo::fuzz::AsText(data, size));
  const CNmeaSentence indexed(text);
  CNmeaSentence scanned(std::string{});
  scanned.Text = text;
  (void)indexed.ComputeChecksum();
  tarvo::fuzz::Check(indexed.ChecksumFieldNumber() == scanned.ChecksumFieldNumber(),
                     "the index and a scan find the checksum in different fields", text);

  const int separators = static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return c == ',' || c == '*'; }));
  const int last = std::min(separators + 2, kMostFieldsRead);
  const NmeaSentenceFields fields = indexed.Fields();
  for (int field = -1; field <= last; ++field) {
    const std::string by_index = indexed.Field(field);
    tarvo::fuzz::Check(by_index == scanned.Field(field) && by_index == fields.Field(field),
                       "the index and a scan read a field differently", text);
    ReadField(indexed, field);
    ReadField(scanned, field);
  }

  CRMCResponse rmc;
  if (rmc.Parse(indexed)) CheckRanges(rmc, text);
  CGGAResponse gga;
  gga.Parse(indexed);
  return 0;
}
