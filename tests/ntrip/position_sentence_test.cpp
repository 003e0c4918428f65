#include <gtest/gtest.h>

#include <string>

#include "tarvo/ntrip/position_sentence.h"
#include "tarvo/tarvo.h"

namespace {

TEST(PositionSentence, TheLibrarysOwnDecoderReadsItBack) {
  struct Case {
    double latitude;
    double longitude;
  };
  // Each hemisphere, and minutes that round up to a whole degree.
  for (const Case& c : {Case{61.497368, 23.760207}, Case{-33.8568, 151.2153},
                        Case{40.6892, -74.0445}, Case{59.99999999, -0.00000001}}) {
    const std::string sentence = tarvo::ntrip::PositionSentence(c.latitude, c.longitude, 3723);
    CNMEA0183 nmea;
    nmea << sentence.c_str();
    ASSERT_EQ(nmea.Parse(), 1) << sentence;
    const GGA& gga = nmea.GGADecoder;
    const double latitude = gga.Position.Latitude.SignedDecimalDegrees();
    const double longitude = gga.Position.Longitude.SignedDecimalDegrees();
    EXPECT_NEAR(latitude, c.latitude, 1e-6) << sentence;
    EXPECT_NEAR(longitude, c.longitude, 1e-6) << sentence;
    EXPECT_EQ(sentence.substr(7, 9), "010203.00");
  }
}

// Only a receiver's GGA with a usable position goes to a caster: not a void fix (quality 0),
// not one without a hemisphere, not another sentence, not one with a wrong checksum.
TEST(PositionSentence, OnlyAUsableGgaGoesToTheCaster) {
  struct Case {
    const char* sentence;
    bool sent;
  };
  const Case cases[] = {
      {"$GPGGA,161229.487,3723.2475,N,12158.3416,W,1,07,1.0,9.0,M,,,,0000*18\r\n", true},
      {"$GNGGA,093000.00,6129.8421,N,02345.6124,E,4,12,0.7,142.0,M,18.6,M,,\r\n", true},
      {"$GPGGA,161229.487,3723.2475,N,12158.3416,W,0,07,1.0,9.0,M,,,,0000*19\r\n", false},
      {"$GPGGA,093001.00,,,,,0,00,99.9,,M,,M,,*54\r\n", false},
      {"$GPGGA,161229.487,3723.2475,N,12158.3416,,1,07,1.0,9.0,M,,,,0000*4F\r\n", false},
      {"$GPGGA,161229.487,3723.2475,N,12158.3416,W,1,07,1.0,9.0,M,,,,0000*19\r\n", false},
      {"$GPRMC,161229.487,A,3723.2475,N,12158.3416,W,0.13,309.62,120598,,*10\r\n", false},
      {"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tarvo::ntrip::IsPositionToSend(c.sentence), c.sent) << c.sentence;
  // What the client makes of a position given by hand is such a GGA too.
  EXPECT_TRUE(tarvo::ntrip::IsPositionToSend(tarvo::ntrip::PositionSentence(61.5, 23.7, 3723)));
}

}  // namespace
