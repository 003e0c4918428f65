#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "common/zone_scope.h"
#include "nmea/support/one_local_day.h"
#include "nmea/support/sentence_rows.h"
#include "tarvo/tarvo.h"

namespace tarvo_test {
namespace {

// The Utc member as ISO text, "(absent)" when empty.
std::string UtcOf(const RESPONSE& decoder) {
  const MemberMap members = Members(decoder);
  const auto found = members.find("Utc");
  return found == members.end() ? "(no Utc member)" : found->second;
}

// Runs `check` under several time zones, among them ones whose daylight-saving gaps the
// lines below fall in, and restores the zone the test began with.
template <class Check>
void UnderEveryZone(Check check) {
  for (const char* zone : {"UTC", "Europe/Helsinki", "America/New_York", "Asia/Kolkata"}) {
    SCOPED_TRACE(zone);
    const test_common::ZoneScope scope(zone);
    if (scope.Held()) check();
  }
}

// Sentences that carry their own date give their moment directly, in UTC under any zone: the
// first RMC and ZDA lines are the u-blox M8 receiver description's own, the others change
// the time or date of lines of that form.
TEST(UtcMember, SentencesWithADateGiveTheirMoment) {
  const struct {
    const char* what;
    const char* line;
    const char* utc;
  } cases[] = {
      {"u-blox RMC of 2002, fraction kept",
       "$GPRMC,083559.00,A,4717.11437,N,00833.91522,E,0.004,77.52,091202,,,A*57",
       "2002-12-09T08:35:59Z"},
      {"two-digit year 94 is 1994",
       "$GPRMC,225446,A,4916.45,N,12311.12,W,000.5,054.7,191194,020.3,E*68",
       "1994-11-19T22:54:46Z"},
      {"two-digit year 99 is 1999",
       "$GPRMC,083559.00,A,4717.11437,N,00833.91522,E,0.004,77.52,311299,,,A*5E",
       "1999-12-31T08:35:59Z"},
      {"two-digit year 25 is 2025, NMEA 4.10",
       "$GPRMC,083559.00,A,4717.11437,N,00833.91522,E,0.004,77.52,150325,,,A,V*25",
       "2025-03-15T08:35:59Z"},
      {"leap day", "$GPRMC,120000,A,4717.11437,N,00833.91522,E,0.004,77.52,290224,,,A*7F",
       "2024-02-29T12:00:00Z"},
      {"no leap day in 2023",
       "$GPRMC,120000,A,4717.11437,N,00833.91522,E,0.004,77.52,290223,,,A*78", "(absent)"},
      {"leap second: the last microsecond of the day",
       "$GPRMC,235960,A,4717.11437,N,00833.91522,E,0.004,77.52,311216,,,A*7E",
       "2016-12-31T23:59:59.999999Z"},
      {"minute 60 is out of range, not 13:01:39",
       "$GPRMC,126099,A,4717.11437,N,00833.91522,E,0.004,77.52,150325,,,A*76", "(absent)"},
      {"empty time", "$GPRMC,,V,,,,,,,150325,,,N,V*29", "(absent)"},
      {"fraction to the microsecond", "$GPZDA,201530.1234567,04,07,2002,00,00*50",
       "2002-07-04T20:15:30.123456Z"},
      {"u-blox ZDA", "$GPZDA,082710.00,16,09,2002,00,00*64", "2002-09-16T08:27:10Z"},
      {"ZDA in Helsinki's daylight-saving gap", "$GPZDA,033000.00,30,03,2025,00,00*63",
       "2025-03-30T03:30:00Z"},
      {"ZDA in New York's daylight-saving gap", "$GPZDA,023000.00,09,03,2025,00,00*68",
       "2025-03-09T02:30:00Z"},
      {"ZDA without a date", "$GPZDA,082710.00,,,,00,00*6A", "(absent)"},
  };
  UnderEveryZone([&] {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      CNMEA0183 nmea;
      nmea << (std::string(c.line) + "\r\n").c_str();
      ASSERT_EQ(nmea.Parse(), 1);
      EXPECT_EQ(UtcOf(*nmea.LastDecoder()), c.utc);
    }
  });
}

// The time fields that give a moment and those that do not.
TEST(UtcMember, TimeFieldsOutOfFormOrRangeGiveNone) {
  const struct {
    const char* field;
    const char* utc;
  } cases[] = {
      {"000000", "2025-03-15T00:00:00Z"},
      {"235959.", "2025-03-15T23:59:59Z"},
      {"235959.5", "2025-03-15T23:59:59.5Z"},
      {"240000", "(absent)"},
      {"236000", "(absent)"},
      {"235961", "(absent)"},
      {"125960", "(absent)"},
      {"12345", "(absent)"},
      {"12345x", "(absent)"},
      {"123456.7x", "(absent)"},
      {" 23456", "(absent)"},
      {"-12345", "(absent)"},
  };
  for (const auto& c : cases) {
    ZDA zda;
    ASSERT_EQ(
        zda.Parse(SentenceOf(Checksummed(std::string("$GPZDA,") + c.field + ",15,03,2025,00,00"))),
        1);
    EXPECT_EQ(UtcOf(zda), c.utc) << c.field;
  }
  for (const char* date :
       {"15,03,25", "15,3,20255", "32,03,2025", "15,13,2025", ",03,2025", "1a,03,2025"}) {
    ZDA zda;
    ASSERT_EQ(zda.Parse(SentenceOf(Checksummed(std::string("$GPZDA,120000,") + date + ",00,00"))),
              1);
    EXPECT_EQ(UtcOf(zda), "(absent)") << date;
  }
}

// A date part beyond an int, or any other that makes no calendar date, gives no date: the moment
// is absent, the clock time that of a ZDA without a date, and nothing overflows on the way.
TEST(UtcMember, ZdaDatePartsAtTheEndsOfAnInt) {
  struct Case {
    const char* date;  // day, month, year
    bool no_time;
  } cases[] = {
      {"07,12,-2147483648", true},   {"07,12,-99999999999", true},  // read as the smallest int
      {"07,-2147483648,2015", true}, {"-2147483648,12,2015", false},
      {"07,12,2147483647", false},   {"07,2147483647,2015", false},
      {"2147483647,12,2015", false}, {"-2147483648,-2147483648,-2147483648", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    const std::string line = Checksummed(std::string("$GPZDA,201530,") + c.date + ",00,00");
    ZDA zda;
    ASSERT_EQ(zda.Parse(SentenceOf(line)), 1);
    EXPECT_EQ(UtcOf(zda), "(absent)");
    ZDA undated;
    ASSERT_EQ(undated.Parse(SentenceOf(Checksummed("$GPZDA,201530,,,,00,00"))), 1);
    EXPECT_EQ(zda.FixTime.Format("%Y-%m-%d %H:%M:%S"), undated.FixTime.Format("%Y-%m-%d %H:%M:%S"));
    CNMEA0183 nmea;
    nmea << line.c_str();
    EXPECT_EQ(nmea.Parse(), 1);
    EXPECT_EQ(nmea.ZDADecoder.FixTime, zda.FixTime);
  }
}

// A time-only sentence takes the date of the stream the dispatcher has seen, across midnight
// and a leap day; a decoder used on its own has no date.
TEST(UtcMember, TimeOnlySentencesTakeTheStreamsDate) {
  UnderEveryZone([] {
    CNMEA0183 nmea;
    const struct {
      const char* line;
      const char* utc;
    } stream[] = {
        {"$GNGGA,000000.50,6010.55101,N,02457.30211,E,2,12,0.62,18.3,M,17.9,M,,0000*74",
         "(absent)"},
        {"$GNRMC,235959.50,A,6010.55102,N,02457.30212,E,0.012,,280224,,,D,S*1F",
         "2024-02-28T23:59:59.5Z"},
        {"$GNGGA,000000.50,6010.55101,N,02457.30211,E,2,12,0.62,18.3,M,17.9,M,,0000*74",
         "2024-02-29T00:00:00.5Z"},
        {"$GNGLL,6010.55100,N,02457.30210,E,000001.00,A,D*71", "2024-02-29T00:00:01Z"},
        // A ZDA just after midnight, then a GGA sent just before it.
        {"$GPZDA,000000.00,01,01,2026,00,00*60", "2026-01-01T00:00:00Z"},
        {"$GPGGA,235959.00,4717.11399,N,00833.91590,E,1,08,1.01,499.6,M,48.0,M,,*51",
         "2025-12-31T23:59:59Z"},
        // A time out of range gives nothing and leaves the stream's moment as it was.
        {"$GPGGA,126099,4717.11399,N,00833.91590,E,1,08,1.01,499.6,M,48.0,M,,*7B", "(absent)"},
        {"$GPGGA,235959.50,4717.11399,N,00833.91590,E,1,08,1.01,499.6,M,48.0,M,,*54",
         "2025-12-31T23:59:59.5Z"},
        // A time more than twelve hours before the stream's is of the next day.
        {"$GPGLL,4717.11364,N,00833.91565,E,092321.00,A,A*60", "2026-01-01T09:23:21Z"},
    };
    for (const auto& s : stream) {
      nmea << (std::string(s.line) + "\r\n").c_str();
      ASSERT_EQ(nmea.Parse(), 1) << s.line;
      EXPECT_EQ(UtcOf(*nmea.LastDecoder()), s.utc) << s.line;
    }
    ASSERT_TRUE(nmea.LastDate().has_value());
    EXPECT_EQ(*nmea.LastDate(),
              std::chrono::year_month_day{std::chrono::year{2026} / std::chrono::January / 1});

    GGA gga;
    ASSERT_EQ(gga.Parse(SentenceOf(
                  "$GPGGA,092725.00,4717.11399,N,00833.91590,E,1,08,1.01,499.6,M,48.0,M,,*5B")),
              1);
    EXPECT_EQ(UtcOf(gga), "(absent)");
  });
}

// Every decoder with a UTC time field has the member, and a copy keeps it.
TEST(UtcMember, EveryDecoderWithATimeFieldHasIt) {
  CNMEA0183 nmea;
  nmea << "$GPZDA,082710.00,16,09,2002,00,00*64\r\n";
  ASSERT_EQ(nmea.Parse(), 1);
  for (const char* line : {
           "$GPBEC,081837,3910.632,N,08418.242,W,055.5,T,061.2,M,163.0,N,001*3E",
           "$GPGXA,123519,4807.038,N,01131.000,E,WPT1,12*30",
           "$GPGLP,104500,4807.038,N,01131.000,E,HARBOUR*24",
           "$GPZZU,123519*63",
       }) {
    nmea << (std::string(line) + "\r\n").c_str();
    ASSERT_EQ(nmea.Parse(), 1) << line;
    EXPECT_EQ(UtcOf(*nmea.LastDecoder()).substr(0, 11), "2002-09-16T") << line;
  }
  TRF trf;
  ASSERT_EQ(
      trf.Parse(SentenceOf("$GPTRF,123519,151226,4807.038,N,01131.000,E,35.5,3,12,0.5,7,A*10")), 1);
  EXPECT_EQ(UtcOf(trf), "2026-12-15T12:35:19Z");
  TRF copy;
  copy = trf;
  EXPECT_EQ(copy.Utc, trf.Utc);
  trf.Empty();
  EXPECT_FALSE(trf.Utc.has_value());
}

// The given member of a ZDA without a date is the time on today's date, no longer year -1.
TEST(UtcMember, ZdaWithoutADateKeepsAPlausibleFixTime) {
  OnOneLocalDay([] {
    ZDA zda;
    ASSERT_EQ(zda.Parse(SentenceOf("$GPZDA,082710.00,,,,00,00*6A")), 1);
    EXPECT_EQ(zda.FixTime.Format("%Y-%m-%d %H:%M:%S"),
              TodayAt(8, 27, 10).Format("%Y-%m-%d %H:%M:%S"));
  });
}

}  // namespace
}  // namespace tarvo_test
