#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nmea/support/catalogue_rows.h"

using namespace catalogue_test;

namespace {

std::vector<CatalogueRow> TimerRows() {
  return {
      Row(&CNMEA0183::ZFIDecoder, "$GPZFI,123519,003000,WPT1", "$--ZFI,123519,003000,WPT1"),
      Row(&CNMEA0183::ZPIDecoder, "$GPZPI,123519,160000,WPT3", "$--ZPI,123519,160000,WPT3"),
      Row(&CNMEA0183::ZTADecoder, "$GPZTA,123519,140500.5,WPT2", "$--ZTA,123519,140500.5,WPT2"),
      Row(&CNMEA0183::ZTEDecoder, "$GPZTE,123519,002500,WPT2", "$--ZTE,123519,002500,WPT2"),
      Row(&CNMEA0183::ZTIDecoder, "$GPZTI,123519,013000,WPT4", "$--ZTI,123519,013000,WPT4"),
      Row(&CNMEA0183::ZWPDecoder, "$GPZWP,123519,120000,WPT1", "$--ZWP,123519,120000,WPT1"),
      Row(&CNMEA0183::ZFODecoder, "$GPZFO,123519,003000,WPT1", "$--ZFO,123519,003000,WPT1"),
      Row(&CNMEA0183::ZTGDecoder, "$GPZTG,123519,011500,WPT5", "$--ZTG,123519,011500,WPT5"),
      Row(&CNMEA0183::ZLZDecoder, "$GPZLZ,123519,073519,-05", "$--ZLZ,123519,073519,-5"),
      Row(&CNMEA0183::ZZUDecoder, "$GPZZU,123519", "$--ZZU,123519"),
  };
}

template <class Decoder>
void ExpectEventTimes() {
  Decoder decoder;
  ASSERT_EQ(decoder.Parse(Received("$GP" + decoder.Mnemonic + ",123519,003000,WPT1")), 1);
  EXPECT_EQ(decoder.UtcText, "123519");
  EXPECT_EQ(decoder.FixTime, TodayAt(12, 35, 19));
  EXPECT_EQ(decoder.EventText, "003000");
  EXPECT_EQ(decoder.EventTime, TodayAt(0, 30, 0));
  EXPECT_EQ(decoder.WaypointName, "WPT1");
}

}  // namespace

TEST(WaypointTimer, EveryDecoderReadsAndWritesItsSentence) {
  const std::vector<CatalogueRow> rows = TimerRows();
  ExpectCatalogue(rows);
  for (const CatalogueRow& row : rows) {
    auto decoder = row.make();
    decoder->Parse(Received(row.sent));
    EXPECT_EQ(decoder->PlainEnglish(), "") << row.mnemonic;
  }
}

TEST(WaypointTimer, EventTimesAreTodayAtTheFieldsClockTime) {
  ExpectEventTimes<ZFI>();
  ExpectEventTimes<ZPI>();
  ExpectEventTimes<ZTA>();
  ExpectEventTimes<ZTE>();
  ExpectEventTimes<ZTI>();
  ExpectEventTimes<ZWP>();

  ZLZ zlz;
  ASSERT_EQ(zlz.Parse(Received("$GPZLZ,123519,073519.25,-05")), 1);
  EXPECT_EQ(zlz.FixTime, TodayAt(12, 35, 19));
  EXPECT_EQ(zlz.LocalTime, TodayAt(7, 35, 19));
  EXPECT_EQ(zlz.LocalText, "073519.25");
  EXPECT_EQ(zlz.LocalZone, -5);
}

TEST(WaypointTimer, ShortTimeFieldsCountMissingDigitsAsZero) {
  struct Case {
    const char* field;
    int hour, minute, second;
  };
  for (const Case& c : std::initializer_list<Case>{{"", 0, 0, 0},
                                                   {"1", 1, 0, 0},
                                                   {"12", 12, 0, 0},
                                                   {"123", 12, 3, 0},
                                                   {"1235", 12, 35, 0},
                                                   {"12351", 12, 35, 1},
                                                   {"123519.99", 12, 35, 19},
                                                   {"ab3519", 0, 35, 19}}) {
    SCOPED_TRACE(c.field);
    ZZU zzu;
    ASSERT_EQ(zzu.Parse(Received(std::string("$GPZZU,") + c.field)), 1);
    EXPECT_EQ(zzu.UtcText, c.field);
    EXPECT_EQ(zzu.FixTime, TodayAt(c.hour, c.minute, c.second));
    ZTE zte;
    ASSERT_EQ(zte.Parse(Received(std::string("$GPZTE,") + c.field + "," + c.field + ",W")), 1);
    EXPECT_EQ(zte.FixTime, TodayAt(c.hour, c.minute, c.second));
    EXPECT_EQ(zte.EventTime, TodayAt(c.hour, c.minute, c.second));
  }
}

TEST(WaypointTimer, TextGroupReadsTheTimeOfDayReaderAndKeepsItsSecondTimeAsText) {
  ZTG ztg;
  ASSERT_EQ(ztg.Parse(Received("$GPZTG,123519,003000,WPT1")), 1);
  EXPECT_EQ(ztg.FixTime, TodayAt(12, 35, 19));
  EXPECT_EQ(ztg.EventText, "003000");

  // The time-of-day reader answers the current time for a short field.
  const platform::TimeValue before = platform::TimeValue::Now();
  ASSERT_EQ(ztg.Parse(Received("$GPZTG,1235,003000,WPT1")), 1);
  const platform::TimeValue after = platform::TimeValue::Now();
  EXPECT_GE(ztg.FixTime.Seconds(), before.Seconds());
  EXPECT_LE(ztg.FixTime.Seconds(), after.Seconds());
}

TEST(WaypointTimer, EmptyAndAssignmentCarryTheTimeValues) {
  ZFI zfi;
  ASSERT_EQ(zfi.Parse(Received("$GPZFI,123519,003000,WPT1")), 1);
  zfi.Empty();
  EXPECT_EQ(zfi.UtcText, "");
  EXPECT_EQ(zfi.EventText, "");
  EXPECT_EQ(zfi.WaypointName, "");
  EXPECT_EQ(zfi.FixTime, TodayAt(12, 35, 19));
  EXPECT_EQ(zfi.EventTime, TodayAt(0, 30, 0));

  ZFI copy;
  copy.TalkerId = "II";
  ASSERT_EQ(copy.Parse(Received("$GPZFI,235959,235959,OTHER")), 1);
  copy = zfi;
  EXPECT_EQ(Members(copy), Members(zfi));
  EXPECT_EQ(copy.FixTime, TodayAt(12, 35, 19));
  EXPECT_EQ(copy.TalkerId, "II");

  ZLZ zlz;
  ASSERT_EQ(zlz.Parse(Received("$GPZLZ,123519,073519,3")), 1);
  zlz.Empty();
  EXPECT_EQ(zlz.LocalZone, 0);
  EXPECT_EQ(zlz.LocalTime, TodayAt(7, 35, 19));

  ZTG ztg;
  ASSERT_EQ(ztg.Parse(Received("$GPZTG,123519,003000,WPT1")), 1);
  ztg.Empty();
  EXPECT_EQ(ztg.FixTime, TodayAt(12, 35, 19));
}

TEST(WaypointTimer, UtcOnlyChecksumFollowsItsOneField) {
  Recording<ZZU> zzu;
  ASSERT_EQ(zzu.Parse(Received("$GPZZU,101010")), 1);
  CSENTENCE wrong;
  wrong = WronglyChecksummed("$GPZZU,123519");
  EXPECT_EQ(zzu.Parse(wrong), 0);
  EXPECT_EQ(zzu.messages, std::vector<std::string>{"Invalid Checksum"});
  EXPECT_EQ(zzu.UtcText, "101010");
  EXPECT_EQ(zzu.FixTime, TodayAt(10, 10, 10));
}
