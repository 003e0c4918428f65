#include <gtest/gtest.h>

#include <string>

#include "nmea/support/decoder_samples.h"
#include "tarvo/nmea/dispatcher/nmea0183.h"

namespace {

using tarvo_test::WithChecksum;

// Receivers of older NMEA versions send fewer fields, and some send no checksum: the decoders
// read the data fields only, never the checksum digits or the line end.
TEST(ShortSentences, ReadTheirDataFieldsOnly) {
  CNMEA0183 nmea;
  nmea << WithChecksum("$GPGGA,123519,4807.038,N,01131.000,E,1,08").c_str();
  ASSERT_EQ(nmea.Parse(), 1);
  EXPECT_EQ(nmea.GGADecoder.SatellitesInUse, 8);
  EXPECT_EQ(nmea.GGADecoder.HorizontalDilution, 0.0);  // not the checksum read as a number

  nmea << "$GPGLL,4916.45,N,12311.12,W,225444,A\r\n";
  ASSERT_EQ(nmea.Parse(), 1);
  EXPECT_EQ(nmea.GLLDecoder.Status, NMEA_TRUE);

  nmea << "$GPRTE,1,1,c,0,W1,W2\r\n";
  ASSERT_EQ(nmea.Parse(), 1);
  ASSERT_EQ(nmea.RTEDecoder.WaypointList.size(), 2u);
  EXPECT_EQ(nmea.RTEDecoder.WaypointList[1], "W2");

  nmea << WithChecksum("$IIXDR,C,19.5,C").c_str();
  ASSERT_EQ(nmea.Parse(), 1);
  ASSERT_EQ(nmea.XDRDecoder.ReadingList.size(), 1u);
  EXPECT_EQ(nmea.XDRDecoder.ReadingList[0]->SensorID, "");

  nmea << WithChecksum("$GPMWV,214.8,R,0.1").c_str();
  ASSERT_EQ(nmea.Parse(), 1);
  EXPECT_EQ(nmea.MWVDecoder.SpeedUnit, "");
  EXPECT_EQ(nmea.MWVDecoder.Status, NMEA_UNKNOWN);
}

}  // namespace
