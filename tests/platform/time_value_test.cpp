#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "common/zone_scope.h"
#include "tarvo/platform/time_value.h"

namespace {

using test_common::ZoneScope;

// What mktime itself answers, the way FromLocal is defined.
std::time_t ByMktime(int year, int month, int day, int hour, int minute, int second) {
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  parts.tm_isdst = -1;
  const std::time_t seconds = mktime(&parts);
  return seconds == static_cast<std::time_t>(-1) ? 0 : seconds;
}

struct Day {
  const char* zone;
  int year, month, day;
};

// Days with and without a change of offset, midnight changes included: every quarter hour,
// the seconds either side of midnight and out-of-range values agree with mktime.
TEST(TimeValueFromLocal, AgreesWithMktimeOnEveryKindOfDay) {
  const Day days[] = {
      {"Europe/Helsinki", 2026, 3, 28},  {"Europe/Helsinki", 2026, 3, 29},
      {"Europe/Helsinki", 2026, 10, 25}, {"America/New_York", 2026, 3, 8},
      {"America/New_York", 2026, 11, 1}, {"America/Santiago", 2026, 9, 6},
      {"America/Santiago", 2026, 4, 5},  {"Australia/Lord_Howe", 2026, 4, 5},
      {"Asia/Kolkata", 2026, 12, 31},    {"UTC", 2028, 2, 29},
  };
  for (const Day& d : days) {
    const ZoneScope zone(d.zone);
    if (!zone.Held()) continue;  // a zone this platform's C runtime cannot hold
    for (int minutes = 0; minutes < 24 * 60; minutes += 15) {
      const int hour = minutes / 60, minute = minutes % 60;
      EXPECT_EQ(platform::TimeValue::FromLocal(d.year, d.month, d.day, hour, minute, 30).Seconds(),
                ByMktime(d.year, d.month, d.day, hour, minute, 30))
          << d.zone << " " << d.month << "-" << d.day << " " << hour << ":" << minute;
    }
    for (const auto& [day, hour, minute, second] :
         {std::tuple{d.day, 23, 59, 59}, std::tuple{d.day + 1, 0, 0, 0},
          std::tuple{d.day, 24, 0, 0}, std::tuple{d.day, 12, 60, 0}, std::tuple{d.day, 23, 59, 60},
          std::tuple{32, 1, 2, 3}}) {
      EXPECT_EQ(
          platform::TimeValue::FromLocal(d.year, d.month, day, hour, minute, second).Seconds(),
          ByMktime(d.year, d.month, day, hour, minute, second))
          << d.zone << " day " << day << " " << hour << ":" << minute << ":" << second;
    }
  }
}

// The same clock time on the same day, after the zone changed while running.
TEST(TimeValueFromLocal, FollowsAZoneChangedWhileRunning) {
  std::time_t kolkata = 0;
  {
    const ZoneScope zone("Asia/Kolkata");
    kolkata = platform::TimeValue::FromLocal(2026, 7, 1, 12, 0, 0).Seconds();
  }
  const ZoneScope zone("America/New_York");
  const std::time_t new_york = platform::TimeValue::FromLocal(2026, 7, 1, 12, 0, 0).Seconds();
  EXPECT_EQ(new_york - kolkata, 9 * 3600 + 30 * 60);
  EXPECT_EQ(new_york, ByMktime(2026, 7, 1, 12, 0, 0));
}

// A log mixes today's clock times with the dates its sentences carry: days asked for in turn,
// more of them than are kept, each still converts as mktime does, across a change of offset.
TEST(TimeValueFromLocal, DaysAskedForInTurnEachConvertRight) {
  const ZoneScope zone("America/New_York");
  for (int round = 0; round < 3; ++round) {
    for (int day = 1; day <= 12; ++day) {
      EXPECT_EQ(platform::TimeValue::FromLocal(2026, 3, day, 4, 30, 0).Seconds(),
                ByMktime(2026, 3, day, 4, 30, 0))
          << "March " << day;
      EXPECT_EQ(platform::TimeValue::FromLocal(2026, 12, 16, 4, 30, 0).Seconds(),
                ByMktime(2026, 12, 16, 4, 30, 0));
    }
  }
}
// Years read from a sentence can be anything an int holds; the far ones are no time or what
// mktime makes of them, without an overflow on the way.
TEST(TimeValueFromLocal, YearsFarOutOfRangeAreHandled) {
  EXPECT_EQ(
      platform::TimeValue::FromLocal(std::numeric_limits<int>::min(), 1, 1, 0, 0, 0).Seconds(), 0);
  for (int year : {std::numeric_limits<int>::max(), 2000000000, 10000, 0, -5})
    EXPECT_EQ(platform::TimeValue::FromLocal(year, 12, 7, 20, 15, 30).Seconds(),
              ByMktime(year, 12, 7, 20, 15, 30))
        << year;
}

// Months and days read from a sentence can be anything an int holds as well: a month whose
// offset from January no int holds is no time, the others are what mktime makes of them, and
// no part overflows on the way.
TEST(TimeValueFromLocal, MonthsAndDaysFarOutOfRangeAreHandled) {
  constexpr int kLeast = std::numeric_limits<int>::min();
  constexpr int kMost = std::numeric_limits<int>::max();
  EXPECT_EQ(platform::TimeValue::FromLocal(2026, kLeast, 7, 20, 15, 30).Seconds(), 0);
  EXPECT_EQ(platform::TimeValue::FromLocal(kLeast, kLeast, kLeast, 20, 15, 30).Seconds(), 0);
  for (const auto& [month, day] :
       {std::pair{kLeast + 1, 7}, std::pair{kMost, 7}, std::pair{12, kLeast}, std::pair{12, kMost},
        std::pair{-13, -400}, std::pair{kMost, kMost}}) {
    EXPECT_EQ(platform::TimeValue::FromLocal(2026, month, day, 20, 15, 30).Seconds(),
              ByMktime(2026, month, day, 20, 15, 30))
        << month << "-" << day;
  }
  for (const int part : {kLeast, kMost}) {
    EXPECT_EQ(platform::TimeValue::FromLocal(2026, 12, 7, part, 15, 30).Seconds(),
              ByMktime(2026, 12, 7, part, 15, 30));
    EXPECT_EQ(platform::TimeValue::FromLocal(2026, 12, 7, 20, part, part).Seconds(),
              ByMktime(2026, 12, 7, 20, part, part));
  }
}

}  // namespace
