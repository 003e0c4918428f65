/*
 * Checks the sentences that pair the UTC time of a fix with a second time, and ZZU, which carries
 * UTC alone. A row table covers reading and writing; later tests compare the time values
 * themselves, which join the clock time to today's date. Those run inside OnOneLocalDay, since a
 * change of date between Parse and TodayAt would make equal clock times differ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nmea/support/one_local_day.h"
#include "nmea/support/sentence_rows.h"

using namespace tarvo_test;

namespace {

std::vector<SentenceRow> TimerRows() {
  // ZFO and ZTG list no EventTime, because they keep the second time as text. EventTime drops a
  // fraction that EventText keeps, as in 140500.5. ZLZ writes its zone as a plain number: -05
  // comes back as -5, so the checksum 5B changes by GP (17) and by the lost 0 (30) to 7C.
  return {
      Row(&CNMEA0183::ZFIDecoder, "$GPZFI,123519,003000,WPT1*02",
          {{"EventText", "003000"},
           {"EventTime", "00:30:00"},
           {"FixTime", "12:35:19"},
           {"UtcText", "123519"},
           {"WaypointName", "WPT1"}},
          "$--ZFI,123519,003000,WPT1*15"),
      Row(&CNMEA0183::ZPIDecoder, "$GPZPI,123519,160000,WPT3*12",
          {{"EventText", "160000"},
           {"EventTime", "16:00:00"},
           {"FixTime", "12:35:19"},
           {"UtcText", "123519"},
           {"WaypointName", "WPT3"}},
          "$--ZPI,123519,160000,WPT3*05"),
      Row(&CNMEA0183::ZTADecoder, "$GPZTA,123519,140500.5,WPT2*03",
          {{"EventText", "140500.5"},
           {"EventTime", "14:05:00"},
           {"FixTime", "12:35:19"},
           {"UtcText", "123519"},
           {"WaypointName", "WPT2"}},
          "$--ZTA,123519,140500.5,WPT2*14"),
      Row(&CNMEA0183::ZTEDecoder, "$GPZTE,123519,002500,WPT2*1B",
          {{"EventText", "002500"},
           {"EventTime", "00:25:00"},
           {"FixTime", "12:35:19"},
           {"UtcText", "123519"},
           {"WaypointName", "WPT2"}},
          "$--ZTE,123519,002500,WPT2*0C"),
      Row(&CNMEA0183::ZTIDecoder, "$GPZTI,123519,013000,WPT4*14",
          {{"EventText", "013000"},
           {"EventTime", "01:30:00"},
           {"FixTime", "12:35:19"},
           {"UtcText", "123519"},
           {"WaypointName", "WPT4"}},
          "$--ZTI,123519,013000,WPT4*03"),
      Row(&CNMEA0183::ZWPDecoder, "$GPZWP,123519,120000,WPT1*0A",
          {{"EventText", "120000"},
           {"EventTime", "12:00:00"},
           {"FixTime", "12:35:19"},
           {"UtcText", "123519"},
           {"WaypointName", "WPT1"}},
          "$--ZWP,123519,120000,WPT1*1D"),
      Row(&CNMEA0183::ZFODecoder, "$GPZFO,123519,003000,WPT1*04",
          {{"EventText", "003000"},
           {"FixTime", "12:35:19"},
           {"UtcText", "123519"},
           {"WaypointName", "WPT1"}},
          "$--ZFO,123519,003000,WPT1*13"),
      Row(&CNMEA0183::ZTGDecoder, "$GPZTG,123519,011500,WPT5*1C",
          {{"EventText", "011500"},
           {"FixTime", "12:35:19"},
           {"UtcText", "123519"},
           {"WaypointName", "WPT5"}},
          "$--ZTG,123519,011500,WPT5*0B"),
      Row(&CNMEA0183::ZLZDecoder, "$GPZLZ,123519,073519,-05*5B",
          {{"FixTime", "12:35:19"},
           {"LocalText", "073519"},
           {"LocalTime", "07:35:19"},
           {"LocalZone", "-5"},
           {"UtcText", "123519"}},
          "$--ZLZ,123519,073519,-5*7C"),
      Row(&CNMEA0183::ZZUDecoder, "$GPZZU,123519*63",
          {{"FixTime", "12:35:19"}, {"UtcText", "123519"}}, "$--ZZU,123519*74"),
  };
}

// Runs one check for the decoders whose second time is a value as well as text. The sentence is
// built from the decoder's own mnemonic, so the template argument is all that changes. A failed
// ASSERT leaves just this function, and the caller goes on with the next decoder.
template <class Decoder>
void ExpectEventTimes() {
  Decoder decoder;
  ASSERT_EQ(
      decoder.Parse(SentenceOf(Checksummed("$GP" + decoder.Mnemonic + ",123519,003000,WPT1"))), 1);
  EXPECT_EQ(decoder.UtcText, "123519");
  EXPECT_EQ(decoder.FixTime, TodayAt(12, 35, 19));
  EXPECT_EQ(decoder.EventText, "003000");
  // 003000 is read as half past midnight today, not as thirty minutes after the fix.
  EXPECT_EQ(decoder.EventTime, TodayAt(0, 30, 0));
  EXPECT_EQ(decoder.WaypointName, "WPT1");
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(WaypointTimer, SentenceRowTest, ::testing::ValuesIn(TimerRows()), RowName);

TEST(WaypointTimer, NoDecoderDescribesItsSentence) {
  for (const SentenceRow& row : TimerRows()) {
    // Each row gets a fresh decoder, so no text can come from the row before.
    auto decoder = row.make();
    ASSERT_EQ(decoder->Parse(SentenceOf(row.sent + "\r\n")), 1);
    EXPECT_EQ(decoder->PlainEnglish(), "") << row.mnemonic;
  }
}

TEST(WaypointTimer, EventTimesAreTodayAtTheFieldsClockTime) {
  OnOneLocalDay([] {
    ExpectEventTimes<ZFI>();
    ExpectEventTimes<ZPI>();
    ExpectEventTimes<ZTA>();
    ExpectEventTimes<ZTE>();
    ExpectEventTimes<ZTI>();
    ExpectEventTimes<ZWP>();

    ZLZ zlz;
    // The zone is stored but not applied: LocalTime comes straight from its own field, 07:35:19.
    // The fraction .25 survives only in the text.
    ASSERT_EQ(zlz.Parse(SentenceOf("$GPZLZ,123519,073519.25,-05*72\r\n")), 1);
    EXPECT_EQ(zlz.FixTime, TodayAt(12, 35, 19));
    EXPECT_EQ(zlz.LocalTime, TodayAt(7, 35, 19));
    EXPECT_EQ(zlz.LocalText, "073519.25");
    EXPECT_EQ(zlz.LocalZone, -5);
  });
}

TEST(WaypointTimer, ShortTimeFieldsCountMissingDigitsAsZero) {
  OnOneLocalDay([] {
    struct Case {
      const char* field;
      int hour, minute, second;
    };
    // A field shorter than hhmmss, or with a letter in it, is no time of day: it reads as an
    // empty one, midnight, and its text is absent.
    for (const Case& c : std::initializer_list<Case>{{"", 0, 0, 0},
                                                     {"1", 0, 0, 0},
                                                     {"1235", 0, 0, 0},
                                                     {"12351", 0, 0, 0},
                                                     {"123519", 12, 35, 19},
                                                     {"123519.99", 12, 35, 19},
                                                     {"ab3519", 0, 0, 0}}) {
      SCOPED_TRACE(c.field);
      ZZU zzu;
      ASSERT_EQ(zzu.Parse(SentenceOf(Checksummed(std::string("$GPZZU,") + c.field))), 1);
      // Hour 0 stands for a rejected field here, which works because the valid fields in the list
      // are at hour 12. A valid time such as 001500 would need an expectation of its own.
      EXPECT_EQ(zzu.UtcText, c.hour == 0 ? "" : c.field);
      EXPECT_EQ(zzu.FixTime, TodayAt(c.hour, c.minute, c.second));
      // ZTE gets the same text in both places, since both of its times must follow the rule.
      ZTE zte;
      ASSERT_EQ(zte.Parse(SentenceOf(
                    Checksummed(std::string("$GPZTE,") + c.field + "," + c.field + ",W"))),
                1);
      EXPECT_EQ(zte.FixTime, TodayAt(c.hour, c.minute, c.second));
      EXPECT_EQ(zte.EventTime, TodayAt(c.hour, c.minute, c.second));
    }
  });
}

TEST(WaypointTimer, TextGroupReadsTheTimeOfDayReaderAndKeepsItsSecondTimeAsText) {
  OnOneLocalDay([] {
    ZTG ztg;
    ASSERT_EQ(ztg.Parse(SentenceOf("$GPZTG,123519,003000,WPT1*1E\r\n")), 1);
    EXPECT_EQ(ztg.FixTime, TodayAt(12, 35, 19));
    EXPECT_EQ(ztg.EventText, "003000");

    // The time-of-day reader answers the current time for a short field.
    const platform::TimeValue before = platform::TimeValue::Now();
    // ZTG differs from ZZU and ZTE: 1235 gives the moment of the call, not midnight. That moment
    // cannot be known beforehand, so the test brackets it between two readings of the clock.
    ASSERT_EQ(ztg.Parse(SentenceOf("$GPZTG,1235,003000,WPT1*16\r\n")), 1);
    const platform::TimeValue after = platform::TimeValue::Now();
    EXPECT_GE(ztg.FixTime.Seconds(), before.Seconds());
    EXPECT_LE(ztg.FixTime.Seconds(), after.Seconds());
  });
}

TEST(WaypointTimer, EmptyAndAssignmentCarryTheTimeValues) {
  OnOneLocalDay([] {
    ZFI zfi;
    ASSERT_EQ(zfi.Parse(SentenceOf("$GPZFI,123519,003000,WPT1*02\r\n")), 1);
    // Empty clears the texts and the name but leaves both time values, so a blank text does not
    // mean that the time is unset.
    zfi.Empty();
    EXPECT_EQ(zfi.UtcText, "");
    EXPECT_EQ(zfi.EventText, "");
    EXPECT_EQ(zfi.WaypointName, "");
    EXPECT_EQ(zfi.FixTime, TodayAt(12, 35, 19));
    EXPECT_EQ(zfi.EventTime, TodayAt(0, 30, 0));

    ZFI copy;
    copy.TalkerId = "II";
    // Reading other values first makes sure that the equality below comes from the assignment.
    // TalkerId stays II through both the GP sentence and the copy.
    ASSERT_EQ(copy.Parse(SentenceOf("$GPZFI,235959,235959,OTHER*2A\r\n")), 1);
    copy = zfi;
    EXPECT_EQ(Members(copy), Members(zfi));
    EXPECT_EQ(copy.FixTime, TodayAt(12, 35, 19));
    EXPECT_EQ(copy.TalkerId, "II");

    ZLZ zlz;
    ASSERT_EQ(zlz.Parse(SentenceOf("$GPZLZ,123519,073519,3*40\r\n")), 1);
    // The zone goes from 3 back to 0, while LocalTime stays as it was read.
    zlz.Empty();
    EXPECT_EQ(zlz.LocalZone, 0);
    EXPECT_EQ(zlz.LocalTime, TodayAt(7, 35, 19));

    ZTG ztg;
    ASSERT_EQ(ztg.Parse(SentenceOf("$GPZTG,123519,003000,WPT1*1E\r\n")), 1);
    ztg.Empty();
    EXPECT_EQ(ztg.FixTime, TodayAt(12, 35, 19));
  });
}

TEST(WaypointTimer, UtcOnlyChecksumFollowsItsOneField) {
  OnOneLocalDay([] {
    Recording<ZZU> zzu;
    // A good sentence goes first so that there are values to lose. The wrong checksum, 62 where 63
    // is right, must make Parse return 0, record one message and leave text and time at 10:10:10.
    ASSERT_EQ(zzu.Parse(SentenceOf("$GPZZU,101010*6F\r\n")), 1);
    CSENTENCE wrong;
    wrong = "$GPZZU,123519*62\r\n";
    EXPECT_EQ(zzu.Parse(wrong), 0);
    EXPECT_EQ(zzu.messages, std::vector<std::string>{"Invalid Checksum"});
    EXPECT_EQ(zzu.UtcText, "101010");
    EXPECT_EQ(zzu.FixTime, TodayAt(10, 10, 10));
  });
}
