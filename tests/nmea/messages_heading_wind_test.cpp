/*
 * Checks the TXT, MSS, THS and MWD sentences from two sides. A table of rows pairs each line with
 * the decoder of CNMEA0183 that reads it and the member values expected from it, and a separate
 * test compares the English description of some of the same lines. Both sides include lines with
 * empty fields, since a missing value must not be taken for zero.
 */
#include <gtest/gtest.h>

#include "nmea/support/sentence_rows.h"
#include "tarvo/tarvo.h"

namespace tarvo_test {
namespace {

// TXT, MSS, THS and MWD lines from u-blox and NovAtel manuals and the test logs of gpsd,
// pynmea2 and go-nmea.
std::vector<SentenceRow> MessagesHeadingWindRows() {
  // "(absent)" stands for an empty field, while a field that holds 0 is expected as "0", as in the
  // untuned beacon row. Where a row ends with another sentence, that is its written form: the
  // talker becomes "--", decimals get three places and whole numbers lose leading zeros, so 318.0
  // turns into 318.000 and the checksum differs from the one read.
  return {
      Row(&CNMEA0183::TXTDecoder, "$GPTXT,01,01,02,u-blox ag - www.u-blox.com*50",
          {{"TotalMessages", "1"},
           {"MessageNumber", "1"},
           {"TextIdentifier", "2"},
           {"Text", "u-blox ag - www.u-blox.com"}},
          "$--TXT,1,1,2,u-blox ag - www.u-blox.com*77"),
      Row(&CNMEA0183::TXTDecoder, "$GPTXT,01,01,02,ANTSTATUS=OK*3B", {{"Text", "ANTSTATUS=OK"}}),
      Row(&CNMEA0183::TXTDecoder, "$GPTXT,01,01,02,HW  UBX-G70xx   00070000 FF7FFFFFo*69",
          {{"Text", "HW  UBX-G70xx   00070000 FF7FFFFFo"}}),
      Row(&CNMEA0183::MSSDecoder, "$GPMSS,55,27,318.0,100,1*57",
          {{"SignalStrength", "55"},
           {"SignalToNoiseRatio", "27"},
           {"BeaconFrequencyKilohertz", "318"},
           {"BitRate", "100"},
           {"Channel", "1"}},
          "$--MSS,55.000,27.000,318.000,100,1*40"),
      // Without the channel of NMEA 2.3.
      Row(&CNMEA0183::MSSDecoder, "$GPMSS,55,27,318.0,100,*66",
          {{"BitRate", "100"}, {"Channel", "(absent)"}}),
      // Not tuned to a beacon yet.
      Row(&CNMEA0183::MSSDecoder, "$GPMSS,0,0,0.000000,200,*5A",
          {{"SignalStrength", "0"}, {"BeaconFrequencyKilohertz", "0"}, {"BitRate", "200"}}),
      Row(&CNMEA0183::THSDecoder, "$GNTHS,,V*10",
          {{"TrueHeading", "(absent)"}, {"ModeIndicator", "V"}}, "$--THS,,V*19"),
      Row(&CNMEA0183::THSDecoder, "$INTHS,,V*1E", {{"TrueHeading", "(absent)"}}),
      // Built for this test, checksum worked out by hand: an autonomous heading.
      Row(&CNMEA0183::THSDecoder, "$HETHS,289.97,A*10",
          {{"TrueHeading", "289.97"}, {"ModeIndicator", "A"}}, "$--THS,289.970,A*2D"),
      Row(&CNMEA0183::MWDDecoder, "$WIMWD,10.1,T,10.1,M,12,N,40,M*5D",
          {{"DirectionTrueDegrees", "10.1"},
           {"DirectionMagneticDegrees", "10.1"},
           {"SpeedKnots", "12"},
           {"SpeedMetersPerSecond", "40"}},
          "$--MWD,10.100,T,10.100,M,12.000,N,40.000,M*43"),
      // No true direction.
      Row(&CNMEA0183::MWDDecoder, "$IIMWD,,,046.,M,10.1,N,05.2,M*0B",
          {{"DirectionTrueDegrees", "(absent)"},
           {"DirectionMagneticDegrees", "46"},
           {"SpeedKnots", "10.1"},
           {"SpeedMetersPerSecond", "5.2"}},
          "$--MWD,,T,46.000,M,10.100,N,5.200,M*6F"),
  };
}

// Each row becomes a test of its own, named by RowName. ValuesIn copies the rows, so the temporary
// vector need not outlive this statement.
INSTANTIATE_TEST_SUITE_P(MessagesHeadingWind, SentenceRowTest,
                         ::testing::ValuesIn(MessagesHeadingWindRows()), RowName);

TEST(MessagesHeadingWindPlainEnglish, TextBeaconHeadingAndWind) {
  // The identifier is worded with two digits, although the member itself reads as 2.
  EXPECT_EQ(Described("$GPTXT,01,01,02,ANTSTATUS=OK*3B"),
            "Text message 1 of 1 (identifier 02): \"ANTSTATUS=OK\".");
  EXPECT_EQ(Described("$GPMSS,55,27,318.0,100,1*57"),
            "The beacon receiver hears 318.0 kHz at 100 bits per second, signal strength 55.0 dB, "
            "signal-to-noise ratio 27.0 dB.");
  EXPECT_EQ(Described("$GNTHS,,V*10"), "Your true heading is not known (not valid).");
  EXPECT_EQ(Described("$HETHS,289.97,A*10"), "Your true heading is 289.97 degrees (autonomous).");
  // With both directions given, the true one is worded, and the speed is taken from the knots
  // field, not from the metres per second.
  EXPECT_EQ(Described("$WIMWD,10.1,T,10.1,M,12,N,40,M*5D"),
            "The wind blows from 10.1 degrees true at 12.0 knots.");
  // With no true direction the words fall back to the magnetic one and say so. "046." has no
  // digits after its point and still reads as 46.
  EXPECT_EQ(Described("$IIMWD,,,046.,M,10.1,N,05.2,M*0B"),
            "The wind blows from 46.0 degrees magnetic at 10.1 knots.");
}

}  // namespace
}  // namespace tarvo_test
