#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "nmea/support/one_local_day.h"
#include "nmea/support/sentence_rows.h"
#include "tarvo/tarvo.h"

namespace tarvo_test {
namespace {

// Any clock time a description could show: "09:23.21 AM" as the fix words write it, or
// "09:23:21" as the member description does.
const std::regex kAnyClockTime("[0-9]{2}:[0-9]{2}[.:][0-9]{2}");

// The dispatcher after taking `body` (no checksum), which it must decode.
void Decode(CNMEA0183& nmea, const std::string& body) {
  nmea << Checksummed(body).c_str();
  ASSERT_EQ(nmea.Parse(), 1) << body << ": " << nmea.LastRefusalText();
}

// Real lines (u-blox, Trimble, NovAtel, the survey log) with their time field left empty: the
// description shows no clock time, neither the clock's own nor midnight, and the member walk
// (what the JSON is made of) has the time members absent. The ZDA keeps its date.
TEST(AbsentTime, AnEmptyTimeFieldIsAbsentInTextAndMembers) {
  const struct {
    const char* body;
    const char* words;  // what the description says instead, or the members it still shows
  } cases[] = {
      {"$GNGGA,,4717.11437,N,00833.91522,E,4,19,0.6,499.6,M,48.0,M,1.0,0000",
       "At a time that is not available"},
      {"$GPRMC,,A,6129.8421,N,02345.6124,E,0.02,341.7,151226,8.9,E,A",
       "At a time that is not available"},
      {"$GPGLL,4717.11364,N,00833.91565,E,,A,A", "At a time that is not available"},
      {"$GNGNS,,4332.69262,S,17235.48549,E,RR,13,0.9,25.63,11.24,,",
       "At a time that is not available"},
      {"$GPGST,,0.006,0.023,0.020,273.6,0.023,0.020,0.031", "At a time that is not available"},
      {"$GPGBS,,-0.031,-0.186,0.219,19,0.000,-0.354,6.972", "At a time that is not available"},
      {"$GPGRS,,1,-1.8,-2.7,0.3,,,,,,,,,", "At a time that is not available"},
      {"$GPZDA,,15,12,2026,02,00", "Day 15, month 12, year 2026"},
      {"$GPZZU,", nullptr},  // only a time: refused as carrying no data, below
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    CNMEA0183 nmea;
    if (c.words == nullptr) {
      nmea << Checksummed(c.body).c_str();
      EXPECT_EQ(nmea.Parse(), 0);
      EXPECT_EQ(nmea.LastRefusal(), ParseRefusal::kNoData);
      continue;
    }
    Decode(nmea, c.body);
    const std::string text = tarvo::nmea::DescribeSentence(*nmea.LastDecoder());
    EXPECT_FALSE(std::regex_search(text, kAnyClockTime)) << text;
    EXPECT_NE(text.find(c.words), std::string::npos) << text;
    const std::string described = tarvo::nmea::DescribeMembers(*nmea.LastDecoder());
    EXPECT_FALSE(std::regex_search(described, kAnyClockTime)) << described;
    const MemberMap members = Members(*nmea.LastDecoder());
    EXPECT_EQ(members.at("FixTime"), "(absent)");
    EXPECT_EQ(members.at("UtcText"), "(absent)");
  }
}

// The given ZDA member keeps what its header says it holds, midnight of the date, while the
// description leaves it out; a time out of range is absent the same way.
TEST(AbsentTime, ZdaKeepsItsDateWithoutATime) {
  for (const char* body : {"$GPZDA,,15,12,2026,02,00", "$GPZDA,999999,15,12,2026,02,00"}) {
    SCOPED_TRACE(body);
    CNMEA0183 nmea;
    Decode(nmea, body);
    EXPECT_EQ(nmea.ZDADecoder.FixTime, platform::TimeValue::FromLocal(2026, 12, 15, 0, 0, 0));
    EXPECT_EQ(Members(nmea.ZDADecoder).at("FixTime"), "(absent)");
    EXPECT_EQ(Members(nmea.ZDADecoder).at("Utc"), "(absent)");
  }
}

// Times out of range are absent everywhere a time is read, never carried into a later day;
// the leap second 23:59:60 is a time, the last second of its day. Lines of the u-blox and
// survey log forms with their time changed.
TEST(AbsentTime, TimesOutOfRangeAreAbsentNotWrapped) {
  const struct {
    const char* body;
    const char* clock;  // FixTime in the member walk, "(absent)" when absent
    const char* date;   // FixTime's local date; "today" for the time-only sentences
    const char* utc;    // the Utc member, dated by the RMC before it
    const char* words;  // a part of the description
  } cases[] = {
      {"$GNGGA,999999,4717.11437,N,00833.91522,E,4,19,0.6,499.6,M,48.0,M,1.0,0000", "(absent)",
       nullptr, "(absent)", "At a time that is not available"},
      {"$GNGGA,246000,4717.11437,N,00833.91522,E,4,19,0.6,499.6,M,48.0,M,1.0,0000", "(absent)",
       nullptr, "(absent)", "At a time that is not available"},
      {"$GNGGA,235960.5,4717.11437,N,00833.91522,E,4,19,0.6,499.6,M,48.0,M,1.0,0000", "23:59:59",
       "today", "2026-12-15T23:59:59.999999Z", "At 11:59.59 PM UTC"},
      {"$GNGGA,235960,4717.11437,N,00833.91522,E,4,19,0.6,499.6,M,48.0,M,1.0,0000", "23:59:59",
       "today", "2026-12-15T23:59:59.999999Z", "At 11:59.59 PM UTC"},
      {"$GPRMC,235960.5,A,6129.8421,N,02345.6124,E,0.02,341.7,151226,8.9,E,A", "23:59:59", "today",
       "2026-12-15T23:59:59.999999Z", "At 11:59.59 PM UTC"},
      {"$GPRMC,246000,A,6129.8421,N,02345.6124,E,0.02,341.7,151226,8.9,E,A", "(absent)", nullptr,
       "(absent)", "At a time that is not available"},
      {"$GPGLL,6129.8421,N,02345.6124,E,999999,A,A", "(absent)", nullptr, "(absent)",
       "At a time that is not available"},
      {"$GPZDA,235960,15,12,2026,02,00", "23:59:59", "2026-12-15", "2026-12-15T23:59:59.999999Z",
       "fix time 23:59:59, day 15"},
      {"$GPZDA,246000,15,12,2026,02,00", "(absent)", nullptr, "(absent)", "Day 15"},
      {"$GPZTA,235960,140500,WPT2", "23:59:59", "today", "2026-12-15T23:59:59.999999Z",
       "fix time 23:59:59, UTC"},
  };
  OnOneLocalDay([&] {
    const std::string today = platform::TimeValue::Now().Format("%Y-%m-%d");
    for (const auto& c : cases) {
      SCOPED_TRACE(c.body);
      CNMEA0183 nmea;
      Decode(nmea, "$GPRMC,180000.00,A,6129.8421,N,02345.6124,E,0.02,341.7,151226,8.9,E,A");
      Decode(nmea, c.body);
      const MemberMap members = Members(*nmea.LastDecoder());
      EXPECT_EQ(members.at("FixTime"), c.clock);
      if (c.date != nullptr) {
        EXPECT_EQ(members.at("FixTime.date"), std::string(c.date) == "today" ? today : c.date);
      }
      EXPECT_EQ(members.at("Utc"), c.utc);
      const std::string text = tarvo::nmea::DescribeSentence(*nmea.LastDecoder());
      EXPECT_NE(text.find(c.words), std::string::npos) << text;
    }
  });
}

// An event time out of range is absent too, not midnight, and not the next day for 23:59:60.
TEST(AbsentTime, EventTimesStayOnTheirDay) {
  OnOneLocalDay([] {
    CNMEA0183 nmea;
    Decode(nmea, "$GPZTA,123519,246000,WPT2");
    EXPECT_EQ(Members(nmea.ZTADecoder).at("EventTime"), "(absent)");
    Decode(nmea, "$GPZTA,123519,235960,WPT2");
    EXPECT_EQ(Members(nmea.ZTADecoder).at("EventTime"), "23:59:59");
    EXPECT_EQ(Members(nmea.ZTADecoder).at("EventTime.date"),
              platform::TimeValue::Now().Format("%Y-%m-%d"));
  });
}

}  // namespace
}  // namespace tarvo_test
