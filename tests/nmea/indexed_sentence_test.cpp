#include <gtest/gtest.h>

#include <string>

#include "tarvo/nmea/core/indexed_sentence.h"

namespace {

// Every field reads as the plain sentence reads it from its data (the text before "*"):
// empty fields, a NUL inside a field, and sentences with more fields than the fixed index.
TEST(IndexedSentence, ReadsEveryFieldAsThePlainSentenceDoes) {
  std::string many_fields = "$GPXDR";
  for (int i = 0; i < 120; ++i) many_fields += "," + std::to_string(i);
  const std::string texts[] = {
      "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n",
      "$GPGLL,,,,,,V*39\r\n",
      "$GPRMC\r\n",
      "$",
      "",
      std::string("$GPTXT,01,01,02,a\0b,c*00\r\n", 27),
      many_fields + "*00\r\n",
  };
  for (const std::string& text : texts) {
    CSENTENCE sentence;
    sentence.Text = text;
    const tarvo::nmea::IndexedSentence indexed(sentence);
    const CSENTENCE data = sentence.WithoutTrailer();
    EXPECT_EQ(indexed.Text, data.Text);
    for (int field = -1; field < 130; ++field)
      EXPECT_EQ(indexed.Field(field), data.Field(field)) << text.substr(0, 20) << " " << field;
  }
}

}  // namespace
