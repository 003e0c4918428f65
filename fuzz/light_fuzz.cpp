// Fuzz target: any bytes through the light reader: every field reader, the RMC and GGA records
// and the angle conversions. A sentence reads its fields through the index it makes when it is
// built; the same text given to a reader afterwards is read by a scan, and both must give the
// same fields.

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
  rmc.Parse(indexed);
  CGGAResponse gga;
  gga.Parse(indexed);
  return 0;
}
