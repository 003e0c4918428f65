#include <gtest/gtest.h>

#include <string>

#include "tarvo/nmea/core/member_description.h"
#include "tarvo/nmea/core/member_words.h"
#include "tarvo/tarvo.h"

#include "nmea/support/sentence_rows.h"

using namespace tarvo_test;
using tarvo::nmea::DescribeMembers;
using tarvo::nmea::DescribeSentence;

namespace {

TEST(MemberWords, NamesBecomeWordsAndTheirUnitsMoveAfterTheValue) {
  struct Case {
    const char* name;
    const char* words;
    const char* unit;
  } cases[] = {
      {"SpeedKnots", "speed", " kn"},
      {"SpeedKilometersPerHour", "speed", " km/h"},
      {"TrackDegreesTrue", "track true", " degrees"},
      {"AltitudeMeters", "altitude", " m"},
      {"DifferentialAgeSeconds", "differential age", " s"},
      {"DistanceNM", "distance", " nmi"},
      {"Azimuth", "azimuth", " degrees"},  // a quantity of one unit
      {"Feet", "feet", ""},                // a name that is only a unit keeps it
      {"Microseconds", "microseconds", ""},
      {"RouteID", "route ID", ""},
      {"UtcText", "UTC text", ""},
      {"SystemId", "system ID", ""},
      {"TimeDifference1", "time difference1", ""},
      {"SecondsSinceMidnight", "seconds since midnight", ""},  // a unit first is a word
  };
  for (const Case& c : cases) {
    const tarvo::nmea::MemberWords words = tarvo::nmea::WordsOfMemberName(c.name);
    EXPECT_EQ(words.words, c.words) << c.name;
    EXPECT_EQ(words.unit, c.unit) << c.name;
  }
}

// One line from the field table: absent members, unread records and empty arrays left out.
TEST(DescribeMembers, OneLineOfWhatTheSentenceCarried) {
  struct Case {
    const char* line;
    const char* description;
  } cases[] = {
      {"$GPZDA,201530.00,04,07,2002,00,00*60\r\n",
       "UTC text 201530.00, fix time 20:15:30, day 4, month 7, year 2002, local hour offset 0, "
       "local minute offset 0, UTC 2002-07-04T20:15:30Z."},
      // The last message of a cycle alone: only its groups, the one without a ratio without it.
      {"$GPGSV,3,3,10,25,12,040,40,29,03,300,*77\r\n",
       "Number of messages 3, message number 3, satellites in view 10, satellites [(number 25, "
       "elevation 12 degrees, azimuth 40 degrees, signal to noise 40), (number 29, elevation 3 "
       "degrees, azimuth 300 degrees)]."},
      {"$GPVTG,,T,,M,0.02,N,0.04,K,A*25\r\n", "Speed 0.02 kn, speed 0.04 km/h, mode indicator A."},
      {"$GPAAM,,,,N,*38\r\n", "No field holds a value."},
      // A text value ends before the line end.
      {"$PGRME,15.0,M,45.0,M,25.0,M*1C\r\n",
       "Sentence text $PGRME,15.0,M,45.0,M,25.0,M*1C, manufacturer code GRM, company name Garmin "
       "Corporation."},
  };
  for (const Case& c : cases) {
    CNMEA0183 nmea;
    nmea << c.line;
    ASSERT_EQ(nmea.Parse(), 1) << c.line << nmea.LastRefusalText();
    EXPECT_EQ(DescribeMembers(*nmea.LastDecoder()), c.description) << c.line;
  }
}

// The JSON and other walkers still see every slot: only the describer leaves unread ones out.
TEST(DescribeMembers, OtherVisitorsStillWalkUnreadRecords) {
  CNMEA0183 nmea;
  nmea << "$GPGSV,3,3,10,25,12,040,40,29,03,300,*77\r\n";
  ASSERT_EQ(nmea.Parse(), 1);
  EXPECT_EQ(Members(nmea.GSVDecoder).at("Satellites[0].Number"), "0");
}

TEST(DescribeSentence, TheDecodersOwnWordsFirst) {
  CNMEA0183 nmea;
  nmea << "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
  ASSERT_EQ(nmea.Parse(), 1);
  EXPECT_EQ(DescribeSentence(nmea.GGADecoder), nmea.GGADecoder.PlainEnglish());
  EXPECT_NE(DescribeSentence(nmea.GGADecoder), DescribeMembers(nmea.GGADecoder));

  nmea << "$GPZDA,201530.00,04,07,2002,00,00*60\r\n";
  ASSERT_EQ(nmea.Parse(), 1);
  EXPECT_EQ(DescribeSentence(nmea.ZDADecoder), DescribeMembers(nmea.ZDADecoder));
}

}  // namespace
