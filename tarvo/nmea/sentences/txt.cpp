#include "tarvo/nmea/sentences/txt.h"

#include "tarvo/platform/format.h"

using namespace tarvo::nmea;

TXT::TXT() : TableDecoder("TXT") {
  Empty();
}

const FieldTable<TXT>& TXT::Fields() {
  static const FieldTable<TXT> table{
      IntegerField(&TXT::TotalMessages, 1, "TotalMessages"),
      IntegerField(&TXT::MessageNumber, 2, "MessageNumber"),
      IntegerField(&TXT::TextIdentifier, 3, "TextIdentifier"),
      TextField(&TXT::Text, 4, "Text"),
  };
  return table;
}

std::string TXT::PlainEnglish() const {
  return platform::Format("Text message %d of %d (identifier %02d): \"%s\".", MessageNumber,
                          TotalMessages, TextIdentifier, Text.c_str());
}
