#include "tarvo/nmea/dispatcher/log_pace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using std::chrono::microseconds;
using tarvo::nmea::LogPace;

// The waits before each line of a log played with the pace.
std::vector<microseconds> Waits(LogPace pace, const std::vector<std::string>& lines) {
  std::vector<microseconds> waits;
  for (const std::string& line : lines) waits.push_back(pace.Before(line));
  return waits;
}

TEST(LogPace, TimesOfTheTimedSentences) {
  struct Case {
    const char* line;
    std::optional<microseconds> time;
  };
  const Case cases[] = {
      {"$GPGGA,093000.00,6129.8421,N,02345.6124,E,1,09,0.8,142.0,M,18.6,M,,*6D\r\n", 9h + 30min},
      {"$GNRMC,235959.50,A,6129.8421,N,02345.6124,E,0.02,341.7,151226,,,A*00\r\n",
       23h + 59min + 59s + 500ms},
      {"$GPGLL,6129.8421,N,02345.6124,E,000001.25,A,A*00\n", 1s + 250ms},
      {"$GPZDA,120000,16,12,2026,00,00*00", 12h},
      {"$GPGGA,,,,,,0,00,,,M,,M,,*66\r\n", std::nullopt},  // no time yet
      {"$GPGGA,250000,4807.038,N*00\r\n", std::nullopt},   // no such hour
      {"$GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00*74\r\n", std::nullopt},
      {"$PUBX,00,093000.00,6129.8421,N*00\r\n", std::nullopt},  // proprietary
      {"@\x29\x02\x01\x02\x03\r\n", std::nullopt},              // a reply frame
      {"$GPGGA", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& test : cases) EXPECT_EQ(LogPace::TimeOfLine(test.line), test.time) << test.line;
}

TEST(LogPace, EpochsAtTheirRecordedGapsDividedBySpeed) {
  const std::vector<std::string> log = {
      "$GPGGA,093000.00,6129.8421,N,02345.6124,E,1,09,0.8,142.0,M,18.6,M,,*6D\r\n",
      "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39\r\n",  // same epoch: at once
      "$GPRMC,093000.00,A,6129.8421,N,02345.6124,E,0.02,341.7,151226,8.9,E,A*0C\r\n",
      "@\x29\x02\x01\x02\x03\r\n",  // a reply between epochs: at once
      "$GPGGA,093001.00,6129.8421,N,02345.6124,E,1,09,0.8,142.0,M,18.6,M,,*6C\r\n",
      "$GPGGA,093001.50,6129.8421,N,02345.6124,E,1,09,0.8,142.0,M,18.6,M,,*69\r\n",
      "$GPGGA,093011.50,6129.8421,N,02345.6124,E,1,09,0.8,142.0,M,18.6,M,,*68\r\n",
  };
  EXPECT_EQ(Waits(LogPace(1), log), (std::vector<microseconds>{0s, 0s, 0s, 0s, 1s, 500ms, 10s}));
  EXPECT_EQ(Waits(LogPace(4), log),
            (std::vector<microseconds>{0s, 0s, 0s, 0s, 250ms, 125ms, 2500ms}));
  EXPECT_EQ(Waits(LogPace(0.5), log), (std::vector<microseconds>{0s, 0s, 0s, 0s, 2s, 1s, 20s}));
}

TEST(LogPace, MidnightAndTimesGoingBack) {
  const std::vector<std::string> log = {
      "$GPZDA,235958.00,15,12,2026,00,00*00\r\n", "$GPZDA,235959.50,15,12,2026,00,00*00\r\n",
      "$GPZDA,000000.50,16,12,2026,00,00*00\r\n",  // past midnight: one second on
      "$GPZDA,000001.50,16,12,2026,00,00*00\r\n",
      "$GPZDA,235959.50,15,12,2026,00,00*00\r\n",  // back before midnight: no wait
      "$GPZDA,000000.50,16,12,2026,00,00*00\r\n",
      "$GPZDA,000000.00,16,12,2026,00,00*00\r\n",  // half a second back: no wait
      "$GPZDA,060000.00,16,12,2026,00,00*00\r\n",  // a gap of six hours is kept
  };
  EXPECT_EQ(Waits(LogPace(1), log),
            (std::vector<microseconds>{0s, 1500ms, 1s, 1s, 0s, 1s, 0s, 6h}));
}

TEST(LogPace, LinesWithoutTimesAtTheRate) {
  const std::vector<std::string> untimed = {"$GPGSV,1,1,01,03,03,111,00*4F\r\n", "noise\r\n",
                                            "$GPHDT,274.07,T*03\r\n",
                                            "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39\r\n"};
  EXPECT_EQ(Waits(LogPace(1), untimed), (std::vector<microseconds>{0s, 100ms, 100ms, 100ms}));
  // The speed is for recorded times only.
  EXPECT_EQ(Waits(LogPace(8, 4), untimed), (std::vector<microseconds>{0s, 250ms, 250ms, 250ms}));
  // The lines before the first time go at the rate; from there the times count.
  EXPECT_EQ(
      Waits(LogPace(1, 20), {"$GPHDT,274.07,T*03\r\n", "$GPGSV,1,1,01,03,03,111,00*4F\r\n",
                             "$GPZDA,120000,16,12,2026,00,00*00\r\n", "$GPHDT,274.07,T*03\r\n",
                             "$GPZDA,120002,16,12,2026,00,00*00\r\n"}),
      (std::vector<microseconds>{0s, 50ms, 50ms, 0s, 2s}));
  // However slow, a wait is at most a day: a tiny speed or rate overflows nothing.
  EXPECT_EQ(Waits(LogPace(1e-300, 1e-300), untimed),
            (std::vector<microseconds>{0s, 24h, 24h, 24h}));
  EXPECT_EQ(Waits(LogPace(1e-300), {"$GPZDA,120000,16,12,2026,00,00*00\r\n",
                                    "$GPZDA,120001,16,12,2026,00,00*00\r\n"}),
            (std::vector<microseconds>{0s, 24h}));
  // A speed or rate of zero or less is the default.
  EXPECT_EQ(Waits(LogPace(0, -1), untimed), Waits(LogPace(1), untimed));
}

}  // namespace
