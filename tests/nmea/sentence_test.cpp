/*
 * Exercises one NMEA sentence at the level of raw text: finding fields, reading them as typed
 * values, and appending values until the line is finished. The tests build a sentence with
 * SentenceOf and then ask for fields by number, where 0 is the address and data starts at 1.
 * Readers answer unusable text with a default (0, an unknown enumerator, the current time) instead
 * of an error, so the expectations pin those defaults as firmly as the good values. The
 * hexadecimal helpers are checked at the end.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <ctime>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "tarvo/nmea/core/hex.h"
#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/sentence.h"

#include "common/decimal_comma_locale.h"
#include "nmea/support/one_local_day.h"
#include "nmea/support/sentence_rows.h"

namespace {

using tarvo_test::Checksummed;
using tarvo_test::OnOneLocalDay;
using tarvo_test::SentenceOf;
using tarvo_test::WithWrongChecksum;
using test_common::DecimalCommaLocale;

// The data field count follows the commas: "$GPGGA,,," has three, so fields 1 to 3 are empty
// because nothing was sent, and field 4 is empty because it lies past the end.
TEST(SentenceFields, SplitsOnCommaAndStar) {
  const CSENTENCE empty_fields = SentenceOf("$GPGGA,,,");
  EXPECT_EQ(empty_fields.GetNumberOfDataFields(), 3);
  EXPECT_EQ(empty_fields.Field(0), "GPGGA");
  for (int field = 1; field <= 4; ++field) EXPECT_EQ(empty_fields.Field(field), "") << field;

  const CSENTENCE with_checksum = SentenceOf("$A,1*5C\r\n");
  EXPECT_EQ(with_checksum.Field(1), "1");
  EXPECT_EQ(with_checksum.Field(2), "5C\r\n");  // CR and LF are not separators
  EXPECT_EQ(with_checksum.GetNumberOfDataFields(), 1);
  // The checksum is the XOR of the characters between "$" and "*": 0x41 ^ 0x2C ^ 0x31 = 0x5C for
  // "A,1".
  EXPECT_EQ(with_checksum.ComputeChecksum(), 0x5C);
  EXPECT_EQ(with_checksum.IsChecksumBad(2), NMEA_FALSE);
  EXPECT_EQ(SentenceOf("$A,1*5D\r\n").IsChecksumBad(2), NMEA_TRUE);

  // Without a star there is no checksum field, which is reported as number 0. The verdict is then
  // unknown, not bad, so callers can tell a missing checksum from a wrong one.
  const CSENTENCE without_checksum = SentenceOf("$A,1\r\n");
  EXPECT_EQ(without_checksum.IsChecksumBad(2), NMEA_UNKNOWN);
  EXPECT_EQ(without_checksum.Field(1), "1\r\n");
  EXPECT_EQ(without_checksum.ChecksumFieldNumber(), 0);
  EXPECT_EQ(with_checksum.ChecksumFieldNumber(), 2);

  EXPECT_EQ(SentenceOf("!GPGGA,1").Field(0), "GPGGA");  // the first character is never read
}

// The texts are cut off at successive points of a sentence, and each is asked for fields before,
// at and far past its end.
TEST(SentenceFields, OutOfRangeFieldNumbersAreEmpty) {
  for (const char* text : {"", "$", "$A", "$A,", "$A,1,2*33\r\n", "x"}) {
    const CSENTENCE sentence = SentenceOf(text);
    const bool numbered = std::string(text) == "$A,1,2*33\r\n";
    for (int field : {-1000, -1, 0, 1, 2, 3, 4, 50, 1 << 30}) {
      const std::string value = sentence.Field(field);
      // A field is a part of the text, so a longer value would mean that characters outside the
      // sentence were read.
      EXPECT_LE(value.size(), sentence.Text.size()) << text << " field " << field;
      // Only fields 1 and 2 of the numbered sentence hold numbers; the checksum's field, "33"
      // with the line end, is none.
      const int expected = !numbered || field < 1 || field > 2 ? 0 : field;
      EXPECT_EQ(sentence.Integer(field), expected) << text << " field " << field;
    }
    EXPECT_EQ(sentence.Field(-1), "");
  }
  // With no characters to combine, the XOR keeps its starting value 0.
  EXPECT_EQ(SentenceOf("").ComputeChecksum(), 0);
  EXPECT_EQ(SentenceOf("$").ComputeChecksum(), 0);
}

// More fields than 16 bits count: the checksum digits are still found after the last data
// field, so a wrong checksum is told from a missing one.
TEST(SentenceFields, FieldsAreCountedBeyondSixteenBits) {
  // The counts lie around the points where a 16-bit counter wraps. For example, 65535 extra commas
  // give 65536 data fields, which such a counter would show as 0, and 131072 would wrap it twice.
  for (int extra : {65535, 65536, 65537, 131072}) {
    const std::string line = Checksummed("$A,1" + std::string(extra, ','));
    const CSENTENCE sentence = SentenceOf(line);
    EXPECT_EQ(sentence.GetNumberOfDataFields(), extra + 1);
    EXPECT_EQ(sentence.ChecksumFieldNumber(), extra + 2) << extra;
    EXPECT_EQ(sentence.IsChecksumBad(extra + 2), NMEA_FALSE) << extra;
    EXPECT_EQ(SentenceOf(WithWrongChecksum(line)).IsChecksumBad(extra + 2), NMEA_TRUE) << extra;
  }
}

// The NUL is appended on its own because "\034" inside one literal would be a single octal escape.
// It ends the value of its own field, yet the search for separators goes on past it, so field 2 is
// still "5".
TEST(SentenceFields, FieldStopsAtEmbeddedNul) {
  std::string text = "$A,12";
  text += '\0';
  text += "34,5";
  EXPECT_EQ(SentenceOf(text).Field(1), "12");
  EXPECT_EQ(SentenceOf(text).Field(2), "5");
}

// One field text with the answer expected from each of the seven letter readers.
struct LetterCase {
  const char* field;
  _NMEA0183_BOOLEAN boolean;
  NORTHSOUTH north_south;
  _eastwest east_west;
  _leftright left_right;
  REFERENCE reference;
  TRANSDUCER_TYPE transducer;
  COMMUNICATIONS_MODE mode;
};

// Each text goes through all the readers, so a letter that means something to one is also shown to
// be unknown to the others: "S" is SOUTH but no boolean, while "W" is both WEST and REFERENCE_W.
// The last rows show that lower case, a second letter or a trailing blank spoils the match.
TEST(SentenceReaders, LettersMatchTheWholeFieldExactly) {
  const LetterCase cases[] = {
      {"A", NMEA_TRUE, NS_UNKNOWN, EW_UNKNOWN, LR_UNKNOWN, REFERENCE_UNKNOWN, TRANSDUCER_A,
       COMM_UNKNOWN},
      {"V", NMEA_FALSE, NS_UNKNOWN, EW_UNKNOWN, LR_UNKNOWN, REFERENCE_UNKNOWN, TRANSDUCER_V,
       COMM_UNKNOWN},
      {"S", NMEA_UNKNOWN, SOUTH, EW_UNKNOWN, LR_UNKNOWN, REFERENCE_UNKNOWN, TRANSDUCER_UNKNOWN,
       COMM_UNKNOWN},
      {"N", NMEA_UNKNOWN, NORTH, EW_UNKNOWN, LR_UNKNOWN, REFERENCE_UNKNOWN, TRANSDUCER_N,
       COMM_UNKNOWN},
      {"W", NMEA_UNKNOWN, NS_UNKNOWN, WEST, LR_UNKNOWN, REFERENCE_W, TRANSDUCER_UNKNOWN,
       COMM_UNKNOWN},
      {"R", NMEA_UNKNOWN, NS_UNKNOWN, EW_UNKNOWN, RIGHT, REFERENCE_R, TRANSDUCER_R, COMM_UNKNOWN},
      {"P", NMEA_UNKNOWN, NS_UNKNOWN, EW_UNKNOWN, LR_UNKNOWN, REFERENCE_P, TRANSDUCER_P,
       COMM_UNKNOWN},
      {"|", NMEA_UNKNOWN, NS_UNKNOWN, EW_UNKNOWN, LR_UNKNOWN, REFERENCE_UNKNOWN, TRANSDUCER_UNKNOWN,
       COMM_BAR},
      {"a", NMEA_UNKNOWN, NS_UNKNOWN, EW_UNKNOWN, LR_UNKNOWN, REFERENCE_UNKNOWN, TRANSDUCER_UNKNOWN,
       COMM_UNKNOWN},
      {"AV", NMEA_UNKNOWN, NS_UNKNOWN, EW_UNKNOWN, LR_UNKNOWN, REFERENCE_UNKNOWN,
       TRANSDUCER_UNKNOWN, COMM_UNKNOWN},
      {"N ", NMEA_UNKNOWN, NS_UNKNOWN, EW_UNKNOWN, LR_UNKNOWN, REFERENCE_UNKNOWN,
       TRANSDUCER_UNKNOWN, COMM_UNKNOWN},
      {"", NMEA_UNKNOWN, NS_UNKNOWN, EW_UNKNOWN, LR_UNKNOWN, REFERENCE_UNKNOWN, TRANSDUCER_UNKNOWN,
       COMM_UNKNOWN},
  };
  for (const LetterCase& c : cases) {
    const CSENTENCE s = SentenceOf(std::string("$X,") + c.field + ",");
    EXPECT_EQ(s.Boolean(1), c.boolean) << c.field;
    EXPECT_EQ(s.NorthOrSouth(1), c.north_south) << c.field;
    EXPECT_EQ(s.EastOrWest(1), c.east_west) << c.field;
    EXPECT_EQ(s.LeftOrRight(1), c.left_right) << c.field;
    EXPECT_EQ(s.Reference(1), c.reference) << c.field;
    EXPECT_EQ(s.TransducerType(1), c.transducer) << c.field;
    EXPECT_EQ(s.CommunicationsMode(1), c.mode) << c.field;
  }
}

// A number is an optional sign, digits and at most one decimal point, nothing else; text that
// is none reads as 0, as an empty field does. A whole number drops the fraction, and one no int
// holds reads as 0 too.
TEST(SentenceReaders, NumbersFollowOneGrammar) {
  // The two readers part ways on large values: -99999999999 is a valid real number but lies
  // outside int, so the integer is 0, not a clamped or wrapped value.
  struct Case {
    const char* field;
    double real;
    int integer;
  } cases[] = {
      {"12.5", 12.5, 12},
      {"12.5xyz", 0.0, 0},
      {"", 0.0, 0},
      {"-3.25", -3.25, -3},
      {"  -3.25", 0.0, 0},
      {"+7", 7.0, 7},
      {"abc", 0.0, 0},
      {".5", 0.5, 0},
      {"5.", 5.0, 5},
      {".", 0.0, 0},
      {"1e3", 0.0, 0},
      {"1..2", 0.0, 0},
      {"--1", 0.0, 0},
      {"1-", 0.0, 0},
      {"-0", -0.0, 0},
      {"inf", 0.0, 0},
      {"99999999999999999999", 1e20, 0},
      {"-99999999999", -99999999999.0, 0},
  };
  for (const Case& c : cases) {
    // The star ends the field. The digits after it need not match, since the readers do not
    // consult the checksum.
    const CSENTENCE s = SentenceOf(std::string("$X,") + c.field + "*00");
    EXPECT_DOUBLE_EQ(s.Double(1), c.real) << c.field;
    EXPECT_EQ(s.Integer(1), c.integer) << c.field;
  }
}

// Numbers are read by a quick path where they are plain decimals: every value must be the
// correctly rounded one, bit for bit, as the full reading gives.
TEST(SentenceReaders, DecimalsReadToTheCorrectlyRoundedValue) {
  // These fields sit where shortcuts lose accuracy. 9007199254740992 is 2^53, and the next whole
  // number has no double of its own and rounds back to it. The two long fractions have 23 and 22
  // decimals, on either side of 10^22, the largest power of ten a double holds exactly.
  std::vector<std::string> fields = {"9007199254740992",
                                     "9007199254740993",
                                     "0.1",
                                     "0.3",
                                     "1." + std::string(22, '0') + "1",
                                     "1." + std::string(21, '0') + "1",
                                     "123456789012345.6",
                                     "4807.038",
                                     "00000000000000000000000012.5",
                                     "1.",
                                     ".000"};
  // A fixed seed lets a failing field be reproduced with the same standard library.
  std::mt19937 random(20261216);
  const auto digits = [&random](int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
      text += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random));
    return text;
  };
  for (int i = 0; i < 20000; ++i) {
    std::string field = digits(std::uniform_int_distribution<int>(0, 12)(random));
    // Two out of three fields get a decimal point. Either side of it may have no digits, so
    // leading and trailing points occur too.
    if (i % 3 != 0) field += "." + digits(std::uniform_int_distribution<int>(0, 12)(random));
    fields.push_back(field);
  }
  for (const std::string& field : fields) {
    double expected = 0.0;
    // std::from_chars is the reference because it rounds correctly and ignores the locale. Fields
    // it refuses, such as an empty one or a lone point, are skipped here.
    if (std::from_chars(field.data(), field.data() + field.size(), expected).ec != std::errc())
      continue;
    const CSENTENCE s = SentenceOf("$X," + field + "*00");
    // Compared with ASSERT_EQ because EXPECT_DOUBLE_EQ would let a few units in the last place
    // pass.
    ASSERT_EQ(s.Double(1), expected) << field;
    ASSERT_EQ(SentenceOf("$X,-" + field + "*00").Double(1), -expected) << field;
  }
}

TEST(SentenceReaders, NumbersIgnoreTheApplicationsLocale) {
  // A locale with a decimal comma must not change how sentences are read or written.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied at once, since a later setlocale call may overwrite the string behind the pointer.
  const std::string saved = previous ? previous : "C";
  const std::string comma = DecimalCommaLocale();
  const bool switched = !comma.empty() && std::setlocale(LC_NUMERIC, comma.c_str()) != nullptr;
  CSENTENCE s = SentenceOf("$X,12.5");
  const double value = s.Double(1);
  s += 0.9;
  // The locale belongs to the whole process, so it is restored before any expectation can report
  // or the test can be skipped.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_DOUBLE_EQ(value, 12.5);
  EXPECT_EQ(s.Text, "$X,12.5,0.900");
  if (!switched) GTEST_SKIP() << "no locale with a decimal comma installed";
}

TEST(SentenceReaders, TimeReadsSixDigitsAsTodaysLocalClockTime) {
  // The day of the month matches only if midnight does not pass between the two clock readings,
  // which is why the body runs inside OnOneLocalDay.
  OnOneLocalDay([] {
    const std::tm before = platform::TimeValue::Now().Local();
    const platform::TimeValue time = SentenceOf("$X,123519.00,").Time(1);
    const std::tm parts = time.Local();
    EXPECT_EQ(parts.tm_hour, 12);
    EXPECT_EQ(parts.tm_min, 35);
    EXPECT_EQ(parts.tm_sec, 19);
    EXPECT_EQ(parts.tm_mday, before.tm_mday);
    EXPECT_EQ(time.Format("%H%M%S"), "123519");
  });

  // Fewer than six digits give the current time. Two seconds are allowed because the clock is read
  // separately for the expectation and for the fallback.
  for (const char* short_field : {"1235", "", "12351"}) {
    const std::time_t now = std::time(nullptr);
    const platform::TimeValue fallback = SentenceOf(std::string("$X,") + short_field).Time(1);
    EXPECT_LE(std::abs(fallback.Seconds() - now), 2) << short_field;
  }
  // So does a field that is no time of day: a letter in it, or hour 25.
  for (const char* garbled : {"12ab19", "253519", "126019"}) {
    const std::time_t now = std::time(nullptr);
    const platform::TimeValue fallback = SentenceOf(std::string("$X,") + garbled).Time(1);
    // 126019 falls back because of its minutes, 60.
    EXPECT_LE(std::abs(fallback.Seconds() - now), 2) << garbled;
  }
}

// Every append writes a comma first and then the value, so an unknown enumerator still takes up
// its place as an empty field and later fields keep their numbers. Reals get three decimals, and a
// time keeps its clock digits without the date.
TEST(SentenceWriters, AppendFieldsAndFinish) {
  CSENTENCE s = SentenceOf("$GPXXX");
  s += NS_UNKNOWN;
  EXPECT_EQ(s.Text, "$GPXXX,");
  s += 0.9;
  s += 7;
  s += SOUTH;
  s += WEST;
  s += NMEA_FALSE;
  s += TRANSDUCER_C;
  s += COMM_BRACE;
  s += std::string("txt");
  s += platform::TimeValue::FromLocal(2026, 12, 15, 9, 5, 7);
  EXPECT_EQ(s.Text, "$GPXXX,,0.900,7,S,W,V,C,{,txt,090507");

  CSENTENCE header = SentenceOf("$GPGGA");
  // Finish adds the star, two hexadecimal checksum digits and the line end; 0x56 is the XOR of
  // "GPGGA".
  header.Finish();
  EXPECT_EQ(header.Text, "$GPGGA*56\r\n");
}

TEST(SentenceWriters, WriteAnyNumberWhole) {
  // The doubles nearest to 0.0005 and 2.0005 lie slightly above those decimals, so neither is a
  // tie and the third decimal rounds away from zero.
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {-0.0005, "-0.001"},
      {2.0005, "2.001"},
      {1e20, "100000000000000000000.000"},
  };
  for (const Case& c : cases) {
    CSENTENCE s = SentenceOf("$X");
    s += c.value;
    EXPECT_EQ(s.Text, std::string("$X,") + c.text) << c.value;
  }
  CSENTENCE huge = SentenceOf("$X");
  huge += 1e300;  // far beyond the 80 characters a fixed buffer would hold
  // Three characters for "$X,", 301 digits for 1e300 and four for ".000".
  EXPECT_EQ(huge.Text.size(), 3 + 301 + 4);
  EXPECT_EQ(huge.Text.substr(huge.Text.size() - 4), ".000");

  CSENTENCE extremes = SentenceOf("$X");
  // Spelled as a subtraction because 2147483648 does not fit a 32-bit int, so its negation would
  // have a wider type.
  extremes += -2147483647 - 1;
  EXPECT_EQ(extremes.Text, "$X,-2147483648");
}

// Hex pads to four digits but does not cut longer values. HexValue skips a leading blank, takes
// either case, stops at the first character that is no hexadecimal digit, and stays at the largest
// unsigned long when the digits exceed it.
TEST(HexHelpers, ReadAndWriteHexadecimal) {
  EXPECT_EQ(Hex(10), "000A");
  EXPECT_EQ(Hex(0x12345), "12345");
  EXPECT_EQ(HexValue("zz"), 0u);
  EXPECT_EQ(HexValue(" 4a"), 0x4Au);
  EXPECT_EQ(HexValue("A10CE3"), 0xA10CE3u);
  EXPECT_EQ(HexValue("5C\r\n"), 0x5Cu);
  EXPECT_EQ(HexValue(nullptr), 0u);
  EXPECT_EQ(HexValue("FFFFFFFFFFFFFFFFFFFF"), ~0UL);
}

}  // namespace
