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

}  // namespace
