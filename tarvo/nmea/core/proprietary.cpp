#include "tarvo/nmea/core/proprietary.h"

using namespace tarvo::nmea;

namespace {

// The three characters after the "P" of the address field (fewer when it is shorter).
struct ManufacturerCodeCodec : TextCodec {
  void Read(const CSENTENCE& s, int field, std::string& value) const {
    const std::string address = s.Field(field);
    value = address.size() > 1 ? address.substr(1, 3) : std::string();
  }
};

}  // namespace

PROPRIETARY::PROPRIETARY() : TableDecoder("P", ChecksumGuard::kNone) {
  Empty();
}

const FieldTable<PROPRIETARY>& PROPRIETARY::Fields() {
  static const FieldTable<PROPRIETARY> table{
      TextField(&PROPRIETARY::SentenceText, 0, "SentenceText").NotRead(),
      MemberField(&PROPRIETARY::ManufacturerCode, 0, "ManufacturerCode", ManufacturerCodeCodec{})
          .NotAssigned(),
      TextField(&PROPRIETARY::CompanyName, 0, "CompanyName").NotRead().KeptByEmpty().NotAssigned(),
  };
  return table;
}

int PROPRIETARY::Parse(const CSENTENCE& sentence) {
  TableDecoder::Parse(sentence);
  SentenceText = sentence.Text;  // the whole sentence as received, trailer included
  CompanyName = Manufacturers.FindByCode(ManufacturerCode.c_str());
  return 1;
}

int PROPRIETARY::Write(CSENTENCE& sentence) {
  // The body up to any checksum trailer or line end; Finish adds a trailer that fits it.
  const std::string body = SentenceText.substr(0, SentenceText.find_first_of("*\r\n"));
  if (body.empty())
    RESPONSE::Write(sentence);
  else
    sentence = body;
  sentence.Finish();
  return 1;
}
