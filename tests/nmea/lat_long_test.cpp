#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/sentence.h"

#include "nmea/support/sentence_rows.h"

namespace {

using tarvo_test::SentenceOf;

TEST(LatLong, ParsesFourFields) {
  LATLONG position;
  EXPECT_EQ(position.Parse(1, 2, 3, 4, SentenceOf("$X,4807.038,N,01131.000,E")), 1);
  EXPECT_DOUBLE_EQ(position.Latitude.Value, 4807.038);
  EXPECT_DOUBLE_EQ(position.Latitude.Angle, 4807.038);
  EXPECT_EQ(position.Latitude.Hemisphere, NORTH);
  EXPECT_DOUBLE_EQ(position.Longitude.Value, 1131.0);
  EXPECT_EQ(position.Longitude.Hemisphere, EAST);
  EXPECT_EQ(position.Latitude.WholeDegrees(), 48);
  EXPECT_NEAR(position.Latitude.Minutes(), 7.038, 1e-9);
  EXPECT_NEAR(position.Latitude.DecimalDegrees(), 48.1173, 1e-9);
}

// A hemisphere is exactly one of its two letters: a word or a lower-case letter is none, and a
// half without one is empty.
TEST(LatLong, HemisphereIsExactlyOneLetter) {
  struct Case {
    const char* text;
    int expected_valid;
    int latitude_hemisphere;
    int longitude_hemisphere;
  } cases[] = {
      {"$X,1,North,2,West", 0, NS_UNKNOWN, EW_UNKNOWN},
      {"$X,1,N,2,W", 1, NORTH, WEST},
      {"$X,1,n,2,E", 0, NS_UNKNOWN, EAST},
      {"$X,1,S,2,", 0, SOUTH, EW_UNKNOWN},  // the latitude half is stored all the same
      {"$X", 0, NS_UNKNOWN, EW_UNKNOWN},
  };
  for (const auto& c : cases) {
    LATLONG position;
    EXPECT_EQ(position.Parse(1, 2, 3, 4, SentenceOf(c.text)), c.expected_valid) << c.text;
    EXPECT_EQ(position.Latitude.Hemisphere, c.latitude_hemisphere) << c.text;
    EXPECT_EQ(position.Longitude.Hemisphere, c.longitude_hemisphere) << c.text;
  }
  CLatitude latitude;
  latitude.Set(1.0, nullptr);
  EXPECT_EQ(latitude.IsDataValid(), 0);
}

TEST(LatLong, WritesFixedWidthFields) {
  LATLONG position;
  position.Latitude.Set(4807.038, "N");
  position.Longitude.Set(1131.0, "E");
  CSENTENCE s = SentenceOf("$X");
  s += position;
  EXPECT_EQ(s.Text, "$X,4807.03800000,N,01131.00000000,E");

  position.Empty();
  s = std::string("$X");
  position.Write(s);
  EXPECT_EQ(s.Text, "$X,0000.00000000,,00000.00000000,");

  // A value beyond the fixed width is written whole, the sign before the padding.
  position.Latitude.Set(-12.5, "S");
  position.Longitude.Set(1e70, "W");
  s = std::string("$X");
  s += position;
  EXPECT_EQ(s.Field(1), "-012.50000000");  // as "%013.8f": the sign counts in the width
  EXPECT_EQ(s.Field(3).size(), 71u + 9u);
  EXPECT_EQ(s.Field(4), "W");
}

TEST(LatLong, PlainEnglish) {
  LATLONG position;
  // No hemisphere (empty fields, or nothing read yet): no position, not "Latitude 0 South".
  EXPECT_EQ(position.PlainEnglish(), "a position that is not available");
  position.Latitude.Set(0.0, "N");
  EXPECT_EQ(position.PlainEnglish(), "a position that is not available");
  position.Longitude.Set(0.0, "W");
  EXPECT_EQ(position.PlainEnglish(), "Latitude 0  0.00000 North, Longitude 0  0.00000 West");
  position.Latitude.Set(4807.038, "N");
  position.Longitude.Set(1131.0, "E");
  EXPECT_EQ(position.PlainEnglish(), "Latitude 48  7.03800 North, Longitude 11 31.00000 East");

  LATLONG copy;
  copy = position;
  EXPECT_EQ(copy.PlainEnglish(), position.PlainEnglish());

  position.Latitude.Set(4759.99999999, "N");
  EXPECT_EQ(position.Latitude.WholeDegrees(), 47);
  EXPECT_NE(position.PlainEnglish().find("Latitude 47 60.00000 North"), std::string::npos);
}

TEST(LatLong, SignedDecimalDegreesAreNegativeSouthAndWest) {
  struct Case {
    const char* line;  // from a survey log near Santiago, and the GGA example of manuals
    double latitude;
    double longitude;
  } cases[] = {
      {"$GPGLL,3302.4417,S,07137.8265,W,154512.00,A,A", -33.04069500, -71.63044167},
      {"$GPGLL,4807.038,N,01131.000,E,123519,A,A", 48.11730000, 11.51666667},
      {"$GPGLL,0000.000,N,00000.000,W,123519,A,A", 0.0, -0.0},
  };
  for (const Case& c : cases) {
    LATLONG position;
    position.Parse(1, 2, 3, 4, SentenceOf(c.line));
    EXPECT_NEAR(position.Latitude.SignedDecimalDegrees(), c.latitude, 1e-8) << c.line;
    EXPECT_NEAR(position.Longitude.SignedDecimalDegrees(), c.longitude, 1e-8) << c.line;
    // The given unsigned degrees stay as they were.
    EXPECT_NEAR(position.Latitude.DecimalDegrees(), std::fabs(c.latitude), 1e-8) << c.line;
  }
}

// A negative angle is the positive one mirrored: -4807.038 is minus (48 degrees and 7.038
// minutes), not -49 degrees and 52.962 minutes, nor -48 degrees less 8.038 minutes.
TEST(LatLong, NegativeAnglesMirrorThePositiveOnes) {
  struct Case {
    double angle;
    double decimal_degrees;
    int whole_degrees;
    double minutes;
    const char* words;
  } cases[] = {
      {-4807.038, -48.1173, -48, 7.038, "-48  7.03800"},
      {4807.038, 48.1173, 48, 7.038, "48  7.03800"},
      {-1131.0, -11.516666666666667, -11, 31.0, "-11 31.00000"},
      {-3302.4417, -33.040695, -33, 2.4417, "-33  2.44170"},
      {-4759.99999999, -47.9999999998333, -47, 59.99999999, "-47 60.00000"},
      {-0.5, -0.008333333333333333, 0, 0.5, "-0  0.50000"},  // the sign kept in words
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    LATLONG position;
    position.Latitude.Set(c.angle, "N");
    position.Longitude.Set(c.angle, "E");
    EXPECT_NEAR(position.Latitude.DecimalDegrees(), c.decimal_degrees, 1e-9);
    EXPECT_NEAR(position.Longitude.DecimalDegrees(), c.decimal_degrees, 1e-9);
    EXPECT_EQ(position.Latitude.WholeDegrees(), c.whole_degrees);
    EXPECT_NEAR(position.Latitude.Minutes(), c.minutes, 1e-9);
    EXPECT_EQ(position.PlainEnglish(),
              std::string("Latitude ") + c.words + " North, Longitude " + c.words + " East");
  }
  // Read from a sentence, a sign before the digits is garbling: the hemisphere letter says the
  // side, and a signed angle makes no coordinate.
  LATLONG position;
  EXPECT_EQ(position.Parse(1, 2, 3, 4, SentenceOf("$X,-4807.038,N,-01131.000,E")), 0);
  EXPECT_EQ(position.Latitude.Hemisphere, NS_UNKNOWN);
  EXPECT_EQ(position.PlainEnglish(), LATLONG::kPositionNotAvailable);
}

TEST(LatLong, SetFromRadians) {
  struct Case {
    double radians;
    double value;
    int hemisphere;
  } cases[] = {
      {std::numbers::pi / 4, 4500.0, 1},
      {-std::numbers::pi / 4, 4500.0, 2},
      {0.0, 0.0, 2},
  };
  for (const auto& c : cases) {
    CLatitude latitude;
    latitude.vSetRadius(c.radians);
    EXPECT_NEAR(latitude.Value, c.value, 1e-9);
    EXPECT_EQ(latitude.Angle, latitude.Value);
    EXPECT_EQ(latitude.Hemisphere, c.hemisphere);
    CLongitude longitude;
    longitude.vSetRadius(c.radians);
    EXPECT_NEAR(longitude.Value, c.value, 1e-9);
    EXPECT_EQ(longitude.Hemisphere, c.hemisphere);
  }
  LATLONG position;
  position.Latitude.vSetRadius(std::numbers::pi / 4);
  position.Longitude.vSetRadius(0.0);
  CSENTENCE s = SentenceOf("$X");
  position.Latitude.Write(s);
  EXPECT_EQ(s.Text, "$X,4500.00000000,N");
  EXPECT_EQ(position.PlainEnglish(), "Latitude 45  0.00000 North, Longitude 0  0.00000 West");
}

TEST(LatLong, ExtremeAnglesAreDefined) {
  for (double angle :
       {1e300, -1e300, double(NAN), double(INFINITY), -double(INFINITY), 4294967296.5}) {
    CLatitude latitude;
    latitude.Set(angle, "N");
    (void)latitude.WholeDegrees();
    (void)latitude.Minutes();
    (void)latitude.DecimalDegrees();
    LATLONG position;
    position.Latitude = latitude;
    EXPECT_FALSE(position.PlainEnglish().empty());
  }
}

}  // namespace
