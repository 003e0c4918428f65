#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "tarvo/tarvo.h"

#include "nmea/support/sentence_rows.h"

using namespace tarvo_test;

namespace {

// A GGA line with the altitude field (9) replaced.
std::string GgaWithAltitude(const std::string& altitude) {
  return Checksummed("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9," + altitude + ",M,46.9,M,,");
}

}  // namespace

// A receiver without a fix (u-blox, before its first fix) leaves the position empty: the
// position is not available rather than "Latitude 0 South", and the members it leaves empty
// are absent, told apart from a real 0, while keeping their empty values.
TEST(AbsentFields, AnEmptyGgaIsNotAPositionAtZero) {
  CNMEA0183 nmea;
  nmea << "$GPGGA,,,,,,0,00,99.99,,,,,,*48\r\n";
  ASSERT_EQ(nmea.Parse(), 1);
  const GGA& gga = nmea.GGADecoder;
  EXPECT_NE(nmea.PlainEnglishText.find(
                ", the receiver reported a position that is not available, a GPS fix was not "
                "available, 0 satellites are in use."),
            std::string::npos)
      << nmea.PlainEnglishText;
  EXPECT_EQ(nmea.PlainEnglishText.find("Latitude"), std::string::npos);

  EXPECT_DOUBLE_EQ(gga.Position.Latitude.Value, 0.0);  // the given members keep empty values
  EXPECT_DOUBLE_EQ(gga.AltitudeMeters, 0.0);
  for (int field : {1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14}) EXPECT_EQ(gga.IsFieldPresent(field), 0);
  for (int field : {6, 7, 8}) EXPECT_EQ(gga.IsFieldPresent(field), 1) << field;
  EXPECT_EQ(gga.IsFieldPresent(15), 0);  // beyond the sentence

  const MemberMap members = Members(gga);
  for (const char* absent : {"UtcText", "Position", "AltitudeMeters", "GeoidSeparationMeters",
                             "DifferentialAgeSeconds", "DifferentialStationId"})
    EXPECT_EQ(members.at(absent), "(absent)") << absent;
  EXPECT_EQ(members.at("FixQuality"), "0");  // a real 0 stays a 0
  EXPECT_EQ(members.at("SatellitesInUse"), "0");
  EXPECT_EQ(members.at("HorizontalDilution"), "99.99");

  // A later sentence with the fields restores them; Empty forgets the record.
  GGA later;
  ASSERT_EQ(
      later.Parse(SentenceOf(
          "$GPGGA,202530.00,5109.0262,N,11401.8407,W,5,40,0.5,1097.36,M,-17.00,M,18,TSTR*61")),
      1);
  EXPECT_EQ(Members(later).at("DifferentialAgeSeconds"), "18");
  EXPECT_EQ(later.IsFieldPresent(14), 0);  // "TSTR" is no station number
  GGA copy;
  copy = later;
  EXPECT_EQ(copy.IsFieldPresent(13), 1);
  later.Empty();
  EXPECT_EQ(later.IsFieldPresent(13), 0);
  EXPECT_EQ(Members(later).at("DifferentialAgeSeconds"), "0");  // nothing recorded: the value
}

TEST(AbsentFields, EmptyPositionsOfOtherDecodersAreNotAvailable) {
  for (const char* line : {"$GPGLL,,,,,,V,N*64", "$GPRMC,,V,,,,,,,,,,N*53"}) {
    const std::string text = Described(line);
    EXPECT_NE(text.find("the receiver reported a position that is not available"),
              std::string::npos)
        << line << ": " << text;
    EXPECT_EQ(text.find("Latitude"), std::string::npos) << text;
  }
}

// The NovAtel manual's GGA of an RTK float solution (quality 5), and the same line with every
// other quality: each has words of its own, and only 0 and unknown ones mean no fix.
TEST(AbsentFields, EveryGgaQualityHasItsWords) {
  struct Case {
    const char* line;
    const char* words;
  } cases[] = {
      {"$GPGGA,202530.00,5109.0262,N,11401.8407,W,3,40,0.5,1097.36,M,-17.00,M,18,TSTR*67",
       "based upon a PPS fix"},
      {"$GPGGA,202530.00,5109.0262,N,11401.8407,W,4,40,0.5,1097.36,M,-17.00,M,18,TSTR*60",
       "based upon an RTK fixed solution"},
      {"$GPGGA,202530.00,5109.0262,N,11401.8407,W,5,40,0.5,1097.36,M,-17.00,M,18,TSTR*61",
       "based upon an RTK float solution"},
      {"$GPGGA,202530.00,5109.0262,N,11401.8407,W,6,40,0.5,1097.36,M,-17.00,M,18,TSTR*62",
       "based upon an estimated (dead reckoning) fix"},
      {"$GPGGA,202530.00,5109.0262,N,11401.8407,W,7,40,0.5,1097.36,M,-17.00,M,18,TSTR*63",
       "based upon a manually entered position"},
      {"$GPGGA,202530.00,5109.0262,N,11401.8407,W,8,40,0.5,1097.36,M,-17.00,M,18,TSTR*6C",
       "based upon a simulated fix"},
      {"$GPGGA,202530.00,5109.0262,N,11401.8407,W,9,40,0.5,1097.36,M,-17.00,M,18,TSTR*6D",
       "a GPS fix was not available"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Described(c.line),
              std::string("At 08:25.30 PM UTC, you were at Latitude 51  9.02620 North, "
                          "Longitude 114  1.84070 West, ") +
                  c.words + ", 40 satellites are in use.")
        << c.line;
  }
}

// Text that is no number (an exponent, a word) or none a double holds is absent; a number too
// small for one reads as 0.
TEST(AbsentFields, NumbersOutOfRangeAreAbsentAndUnderflowIsZero) {
  struct Case {
    std::string altitude;
    int present;
    const char* member;
  } cases[] = {
      {"1e999", 0, "(absent)"},    {"-1e999", 0, "(absent)"},
      {"NaN", 0, "(absent)"},      {"inf", 0, "(absent)"},
      {"Infinity", 0, "(absent)"}, {"0." + std::string(330, '0') + "1", 1, "0"},
      {"1e-999", 0, "(absent)"},   {"545.4", 1, "545.4"},
      {"1.7e308", 0, "(absent)"},  {"1" + std::string(400, '0'), 0, "(absent)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.altitude);
    GGA gga;
    ASSERT_EQ(gga.Parse(SentenceOf(GgaWithAltitude(c.altitude))), 1);
    EXPECT_EQ(gga.IsFieldPresent(9), c.present);
    EXPECT_EQ(Members(gga).at("AltitudeMeters"), c.member);
    EXPECT_TRUE(std::isfinite(gga.AltitudeMeters));
    EXPECT_EQ(gga.IsFieldPresent(11), 1);  // the fields beside it are untouched
    EXPECT_DOUBLE_EQ(gga.GeoidSeparationMeters, 46.9);
  }
  // A text field holding "NAN" is a name, not a number out of range.
  XDR xdr;
  ASSERT_EQ(xdr.Parse(SentenceOf(Checksummed("$IIXDR,C,19.5,C,NAN"))), 1);
  ASSERT_EQ(xdr.ReadingList.size(), 1u);
  EXPECT_EQ(xdr.ReadingList[0]->IsFieldPresent(3), 1);
  EXPECT_EQ(Members(xdr).at("ReadingList[0].SensorID"), "NAN");
}

// A latitude or a speed too small for a double is 0, in the words of the dispatcher too, not
// infinity ("Latitude 2147483647", "inf knots").
TEST(AbsentFields, UnderflowReadsAsZeroInPlainEnglish) {
  const std::string tiny = "0." + std::string(330, '0') + "1";
  const auto described = [](const std::string& body) {
    const std::string line = Checksummed(body);
    return Described(line.substr(0, line.size() - 2));  // without CR LF, which it adds
  };
  const std::string gga =
      described("$GPGGA,123519," + tiny + ",N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
  EXPECT_NE(gga.find("Latitude 0  0.00000 North, Longitude 11 31.00000 East"), std::string::npos)
      << gga;
  const std::string rmc =
      described("$GPRMC,123519,A,4807.038,N,01131.000,E," + tiny + ",084.4,230394,003.1,W");
  EXPECT_NE(rmc.find(", making 0.000000 knots, track made good 84.400000 degrees true."),
            std::string::npos)
      << rmc;
  const std::string longitude =
      described("$GPGGA,123519,4807.038,N,0" + tiny + ",E,1,08,0.9,545.4,M,46.9,M,,");
  EXPECT_NE(longitude.find("Longitude 0  0.00000 East"), std::string::npos) << longitude;
}

// A number outside a field's choices (GSA's fix mode is 1, 2 or 3) reads as 0, which is written
// as an empty field: it is absent, as the written sentence reads back.
TEST(AbsentFields, ChoicesOutOfRangeAreAbsent) {
  for (const std::string mode : {"32", "0", "-1", "x"}) {
    SCOPED_TRACE(mode);
    GSA gsa;
    ASSERT_EQ(
        gsa.Parse(SentenceOf(Checksummed("$GPGSA,A," + mode + ",05,07,,,,,,,,,,,1.6,0.8,1.4"))), 1);
    EXPECT_EQ(gsa.FixMode, 0);
    EXPECT_EQ(gsa.IsFieldPresent(2), 0);
    EXPECT_EQ(Members(gsa).at("FixMode"), "(absent)");
    EXPECT_EQ(gsa.IsFieldPresent(3), 1);
  }
  GSA gsa;
  ASSERT_EQ(gsa.Parse(SentenceOf(Checksummed("$GPGSA,A,3,05,07,,,,,,,,,,,1.6,0.8,1.4"))), 1);
  EXPECT_EQ(gsa.FixMode, 3);
  EXPECT_EQ(gsa.IsFieldPresent(2), 1);
}

// Text that no value of its member stands for is absent, as the decoder writes it back (an
// empty field, or nothing), so what is written reads back to the same members.
TEST(AbsentFields, TextNoMemberHoldsIsAbsentAndReadsBackSo) {
  const struct {
    const char* what;
    std::function<std::unique_ptr<RESPONSE>()> make;
    std::string body;
    const char* member;
    const char* shown;
  } cases[] = {
      {"a signal-to-noise ratio of -1 is the receiver's own word for none",
       [] { return std::make_unique<GSV>(); }, "$GPGSV,1,1,01,05,10,20,-1",
       "Satellites[0].SignalToNoise", "(absent)"},
      {"groups after a signal id stay absent, whatever field the id stands in",
       [] { return std::make_unique<GSV>(); }, "$GPGSV,1,1,01,05,10,20,30,1",
       "Satellites[1].Number", "(absent)"},
      {"a group whose text is no number is absent", [] { return std::make_unique<GSV>(); },
       "$GPGSV,1,1,02,05,10,20,30,E,HARBOUR", "Satellites[1].Number", "(absent)"},
      {"an empty signal id field is no signal id", [] { return std::make_unique<GSV>(); },
       "$GPGSV,,,,", "SignalId", "(absent)"},
      {"a transducer kind no letter names", [] { return std::make_unique<XDR>(); },
       "$IIXDR,W,19.5,C,T1", "ReadingList[0].Kind", "(absent)"},
      {"a reading with no valid value is no reading", [] { return std::make_unique<XDR>(); },
       "$IIXDR,C,19.5,C,T1,1.0", "ReadingList[1]", nullptr},
      {"a day that is not digits", [] { return std::make_unique<ZDA>(); },
       "$GPZDA,093000,1PPP,12,2026,02,00", "Day", "(absent)"},
      {"... gives no moment", [] { return std::make_unique<ZDA>(); },
       "$GPZDA,093000,1PPP,12,2026,02,00", "Utc", "(absent)"},
      {"a year with a leading zero is read by value", [] { return std::make_unique<ZDA>(); },
       "$GPZDA,093000,01,12,02026,02,00", "Utc", "2026-12-01T09:30:00Z"},
      {"a day past a byte does not wrap to the 1st", [] { return std::make_unique<ZDA>(); },
       "$GPZDA,093000,257,12,2026,02,00", "Utc", "(absent)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<RESPONSE> decoder = c.make();
    ASSERT_EQ(decoder->Parse(SentenceOf(Checksummed(c.body))), 1);
    // The fix time is the one member never written.
    const auto written_members = [](const RESPONSE& response) {
      MemberMap members = Members(response);
      std::erase_if(members, [](const auto& entry) { return entry.first.starts_with("FixTime"); });
      return members;
    };
    const MemberMap read = written_members(*decoder);
    if (c.shown)
      EXPECT_EQ(read.at(c.member), c.shown);
    else
      EXPECT_EQ(read.count(c.member), 0u);

    CSENTENCE written;
    decoder->Write(written);
    ASSERT_EQ(decoder->Parse(written), 1) << written.Text;
    EXPECT_EQ(written_members(*decoder), read) << written.Text;
  }
}

// A weather station leaves its air temperature empty when the sensor has nothing to say: the
// heel and pressure after it are kept, and the empty value is absent in the reading.
TEST(AbsentFields, TransducerReadingsAfterAnEmptyOneAreKept) {
  XDR xdr;
  ASSERT_EQ(xdr.Parse(SentenceOf("$IIXDR,C,,C,AIRTEMP,A,-3.0,D,HEEL,P,1.0231,B,BARO*0A")), 1);
  ASSERT_EQ(xdr.ReadingList.size(), 3u);
  EXPECT_EQ(xdr.ReadingList[0]->SensorID, "AIRTEMP");
  EXPECT_DOUBLE_EQ(xdr.ReadingList[0]->Measurement, 0.0);
  EXPECT_EQ(xdr.ReadingList[0]->IsFieldPresent(1), 0);
  EXPECT_EQ(xdr.ReadingList[0]->IsFieldPresent(0), 1);
  EXPECT_EQ(xdr.ReadingList[1]->SensorID, "HEEL");
  EXPECT_DOUBLE_EQ(xdr.ReadingList[1]->Measurement, -3.0);
  EXPECT_EQ(xdr.ReadingList[2]->SensorID, "BARO");
  EXPECT_DOUBLE_EQ(xdr.ReadingList[2]->Measurement, 1.0231);

  const MemberMap members = Members(xdr);
  EXPECT_EQ(members.at("ReadingList[0].Measurement"), "(absent)");
  EXPECT_EQ(members.at("ReadingList[0].Kind"), "temperature");
  EXPECT_EQ(members.at("ReadingList[1].Measurement"), "-3");
}
