// Fuzz target: any bytes as a sentence's text, read by every CSENTENCE reader on every field
// (and on the fields before the first and after the last), by the position readers on every
// run of fields and by the hexadecimal reader. Fields never hold a separator.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/field_readers.h"
#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/input_lines.h"
#include "tarvo/tarvo.h"

namespace {

// Enough fields for every sentence type; beyond them each read only scans further.
constexpr int kMostFieldsRead = 48;

void ReadField(const CSENTENCE& sentence, int field) {
  const std::string text = sentence.Field(field);
  tarvo::fuzz::Check(text.find_first_of(",*") == std::string::npos, "a field holds a separator",
                     sentence.Text);
  tarvo::fuzz::ReadSharedFieldKinds(sentence, field);
  (void)sentence.CommunicationsMode(field);
  (void)sentence.LeftOrRight(field);
  (void)sentence.Reference(field);
  (void)sentence.TransducerType(field);
  (void)HexValue(text.c_str());

  LATLONG position;
  position.Parse(field, field + 1, field + 2, field + 3, sentence);
  (void)position.PlainEnglish();
  (void)position.Latitude.SignedDecimalDegrees();
  (void)position.Longitude.WholeDegrees();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CSENTENCE sentence;
  sentence = std::string(tarvo::fuzz::AsText(data, size));
  (void)sentence.ComputeChecksum();
  const int fields = sentence.GetNumberOfDataFields();
  const int checksum_field = sentence.ChecksumFieldNumber();
  tarvo::fuzz::Check(checksum_field == 0 || checksum_field == fields + 1,
                     "the checksum field is not the one after the data fields", sentence.Text);
  const CSENTENCE data_fields = sentence.WithoutTrailer();
  tarvo::fuzz::Check(data_fields.Text.size() <= sentence.Text.size(),
                     "the sentence without its trailer is longer", sentence.Text);

  const int last = std::min(fields + 2, kMostFieldsRead);
  for (int field = -2; field <= last; ++field) {
    ReadField(sentence, field);
    ReadField(data_fields, field);
  }
  return 0;
}
