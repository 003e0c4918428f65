/*
 * Decodes three integers and a text, and words them as one line.
 */
#include "tarvo/nmea/sentences/txt.h"

#include "tarvo/nmea/core/value_words.h"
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

// Each number is worded by its own presence, so a missing count does not hide the message number.
// Fields 1, 2 and 3 sent as 02, 01 and 07 give "Text message 1 of 2 (identifier 07)", followed by
// the quoted text.
std::string TXT::PlainEnglish() const {
  return WordsIfPresent(IsFieldGiven(*this, 2), "Text message number not available",
                        "Text message %d", MessageNumber) +
         WordsIfPresent(IsFieldGiven(*this, 1), ", count not available", " of %d", TotalMessages) +
         WordsIfPresent(IsFieldGiven(*this, 3), " (identifier not available)", " (identifier %02d)",
                        TextIdentifier) +
         platform::Format(": \"%s\".", Text.c_str());
}
