#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "nmea/support/sentence_rows.h"
#include "tarvo/tarvo.h"

using namespace tarvo_test;

namespace {

// `body` ("$GPVTG,...", no checksum) with data field `field` (1 = the first after the address)
// made empty, checksummed, without CR LF, as Described takes it.
std::string WithEmptyField(const std::string& body, int field) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t comma; (comma = body.find(',', start)) != std::string::npos; start = comma + 1)
    fields.push_back(body.substr(start, comma - start));
  fields.push_back(body.substr(start));
  fields.at(static_cast<std::size_t>(field)).clear();
  std::string emptied = fields[0];
  for (std::size_t i = 1; i < fields.size(); ++i) emptied += "," + fields[i];
  const std::string line = Checksummed(emptied);
  return line.substr(0, line.size() - 2);
}

// A clock time as the fix descriptions write one: "09:23.21 AM".
const std::regex kClockTime("[0-9]{2}:[0-9]{2}\\.[0-9]{2} [AP]M");

}  // namespace

// Real lines (u-blox, Garmin, the survey log) with one field emptied: the description says that
// member is not available, and keeps every present value in its words.
TEST(AbsentWords, AnEmptyFieldIsSaidToBeNotAvailable) {
  const struct {
    const char* body;
    int field;
    const char* expected;  // the whole description
  } cases[] = {
      {"$GPVTG,341.7,T,332.8,M,0.02,N,0.04,K,A", 3,
       "Track made good 341.700000 degrees true, magnetic track not available, speed 0.020000 "
       "knots, 0.040000 kilometers per hour. Mode: autonomous."},
      {"$GPVTG,341.7,T,332.8,M,0.02,N,0.04,K,A", 1,
       "True track made good not available, 332.800000 degrees magnetic, speed 0.020000 knots, "
       "0.040000 kilometers per hour. Mode: autonomous."},
      {"$GPVTG,341.7,T,332.8,M,0.02,N,0.04,K,A", 7,
       "Track made good 341.700000 degrees true, 332.800000 degrees magnetic, speed 0.020000 "
       "knots, speed in kilometers per hour not available. Mode: autonomous."},
      {"$GPGSA,A,3,04,06,08,18,20,22,30,32,,,,,1.6,0.9,1.3", 16,
       "This is a 3-D fix, dilution of precision 1.600000 (position), not available "
       "(horizontal), 1.300000 (vertical)."},
      {"$GPGSA,A,3,04,06,08,18,20,22,30,32,,,,,1.6,0.9,1.3", 15,
       "This is a 3-D fix, dilution of precision not available (position), 0.900000 "
       "(horizontal), 1.300000 (vertical)."},
      {"$GPGGA,092321.00,4717.11399,N,00833.91590,E,1,08,1.01,499.6,M,48.0,M,,", 1,
       "At a time that is not available, you were at Latitude 47 17.11399 North, Longitude 8 "
       "33.91590 East, based upon a GPS fix, 8 satellites are in use."},
      {"$GPGGA,092321.00,4717.11399,N,00833.91590,E,1,08,1.01,499.6,M,48.0,M,,", 7,
       "At 09:23.21 AM UTC, you were at Latitude 47 17.11399 North, Longitude 8 33.91590 East, "
       "based upon a GPS fix, the number of satellites in use is not available."},
      {"$GPGGA,092321.00,4717.11399,N,00833.91590,E,1,08,1.01,499.6,M,48.0,M,,", 6,
       "At 09:23.21 AM UTC, you were at Latitude 47 17.11399 North, Longitude 8 33.91590 East, "
       "the fix quality is not available, 8 satellites are in use."},
      {"$GPRMC,093000.00,A,6129.8421,N,02345.6124,E,0.02,341.7,151226,8.9,E,A", 7,
       "At 09:30.00 AM UTC, you were at Latitude 61 29.84210 North, Longitude 23 45.61240 East, "
       "speed not available, track made good 341.700000 degrees true. Mode: autonomous."},
      {"$GPRMC,093000.00,A,6129.8421,N,02345.6124,E,0.02,341.7,151226,8.9,E,A", 8,
       "At 09:30.00 AM UTC, you were at Latitude 61 29.84210 North, Longitude 23 45.61240 East, "
       "making 0.020000 knots, track made good not available. Mode: autonomous."},
      {"$GPGLL,4717.11364,N,00833.91565,E,092321.00,A,A", 5,
       "At a time that is not available, you were at Latitude 47 17.11364 North, Longitude 8 "
       "33.91565 East. Mode: autonomous."},
      {"$GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031", 1,
       "At a time that is not available, the estimated error was 0.023 meters in latitude, 0.020 "
       "meters in longitude, 0.031 meters in altitude. The error ellipse is 0.023 by 0.020 "
       "meters, its long axis at 273.6 degrees true."},
      {"$GPHDT,274.07,T", 1, "Your true heading is not available."},
      {"$HCHDM,238.5,M", 1, "The Magnetic heading is not available."},
      {"$IIMTW,17.9,C", 1, "The water temperature is not available."},
      {"$IIMTA,21.5,C", 1, "The air temperature is not available."},
      {"$TIROT,-3.2,A", 1, "The rate of turn is not available."},
      {"$GPTEP,32.5,D", 1, "TRANSIT satellite predicted elevation is not available."},
      {"$GPBOD,099.3,T,105.6,M,POINTB,POINTA", 3,
       "You are bearing 99.30 degrees true (magnetic bearing not available)."},
      {"$GPBOD,099.3,T,105.6,M,POINTB,POINTA", 1,
       "Your true bearing is not available (105.60 degrees magnetic)."},
      {"$GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00", 3,
       "Message 1 of 3: satellites in view not available."},
      {"$GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00", 1,
       "Message 1, count not available: 11 satellites in view."},
      {"$GPTXT,01,01,02,u-blox ag - www.u-blox.com", 3,
       "Text message 1 of 1 (identifier not available): \"u-blox ag - www.u-blox.com\"."},
      {"$GPTXT,01,01,02,u-blox ag - www.u-blox.com", 2,
       "Text message number not available of 1 (identifier 02): \"u-blox ag - "
       "www.u-blox.com\"."},
      {"$GPDTM,999,,0.08,N,0.07,E,-47.7,W84", 5,
       "Positions are given in a user defined datum, offset from WGS 84 by 0.0800 minutes north, "
       "a longitude offset not available and -47.7 meters in altitude."},
  };
  for (const auto& c : cases) {
    const std::string line = WithEmptyField(c.body, c.field);
    EXPECT_EQ(Described(line), c.expected) << line;
  }
}

// A sentence that says its own data is not valid (RMC and GLL status V, GGA quality 0, GNS modes
// all N) still reports what it holds, but says first that it is not valid.
TEST(AbsentWords, VoidDataIsSaidToBeNotValid) {
  const struct {
    const char* body;
    const char* expected;
  } cases[] = {
      {"$GPRMC,093000.00,V,6129.8421,N,02345.6124,E,0.02,341.7,151226,8.9,E,N",
       "Data not valid: at 09:30.00 AM UTC, the receiver reported Latitude 61 29.84210 North, "
       "Longitude 23 45.61240 East, making 0.020000 knots, track made good 341.700000 degrees "
       "true. Mode: data not valid."},
      {"$GPGLL,4717.11364,N,00833.91565,E,092321.00,V,N",
       "Data not valid: at 09:23.21 AM UTC, the receiver reported Latitude 47 17.11364 North, "
       "Longitude 8 33.91565 East. Mode: data not valid."},
      {"$GPGGA,092321.00,4717.11399,N,00833.91590,E,0,08,1.01,499.6,M,48.0,M,,",
       "Data not valid: at 09:23.21 AM UTC, the receiver reported Latitude 47 17.11399 North, "
       "Longitude 8 33.91590 East, a GPS fix was not available, 8 satellites are in use."},
      {"$GNGNS,014035.00,4332.69262,S,17235.48549,E,NN,13,0.9,25.63,11.24,,",
       "Data not valid: at 01:40.35 AM UTC, the receiver reported Latitude 43 32.69262 South, "
       "Longitude 172 35.48549 East; GPS no fix, GLONASS no fix; 13 satellites are in use; "
       "altitude 25.6 meters above mean sea level."},
      // The u-blox line before its first fix: nothing but the quality and the DOP.
      {"$GPGGA,,,,,,0,00,99.99,,,,,,",
       "Data not valid: at a time that is not available, the receiver reported a position that "
       "is not available, a GPS fix was not available, 0 satellites are in use."},
  };
  for (const auto& c : cases) {
    const std::string line = Checksummed(c.body);
    EXPECT_EQ(Described(line.substr(0, line.size() - 2)), c.expected) << c.body;
  }
  // A single mode letter other than N is a fix of that system.
  const std::string line = Checksummed("$GNGNS,014035.00,4332.69262,S,17235.48549,E,NR,13,0.9,,,,");
  EXPECT_EQ(Described(line.substr(0, line.size() - 2)).rfind("At 01:40.35 AM UTC, you were at", 0),
            0u);
}

// Every decoder the dispatcher hands sentences to, given a sentence of its type whose data fields
// are all empty, gives no member's empty value as a reading ("0.000000", "Message 0 of 0") and
// no clock time: its text holds no digit at all. The dispatcher itself refuses such a line as
// one with no data; the decoder used on its own still takes it.
TEST(AbsentWords, AnAllEmptySentenceOfEveryTypeStatesNoNumber) {
  CNMEA0183 types;
  for (RESPONSE* decoder : types.ResponseTable) {
    if (decoder->Mnemonic.size() != 3 || decoder->Mnemonic == "VDM" || decoder->Mnemonic == "VDO")
      continue;  // proprietary sentences have addresses of their own; AIS has its own words
    const std::string line = Checksummed("$GP" + decoder->Mnemonic + std::string(20, ','));
    types << line.c_str();
    EXPECT_EQ(types.Parse(), 0) << line;
    EXPECT_EQ(types.LastRefusal(), ParseRefusal::kNoData) << line;
    if (decoder->Parse(SentenceOf(line)) != 1) continue;  // refused on its own too
    const std::string text = decoder->PlainEnglish();
    EXPECT_FALSE(std::regex_search(text, kClockTime)) << decoder->Mnemonic << ": " << text;
    EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos)
        << decoder->Mnemonic << ": " << text;
  }
}
