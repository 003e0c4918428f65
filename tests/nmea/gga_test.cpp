/*
 * Checks the GGA decoder from sentence to members and back. Text goes in either through CNMEA0183,
 * which picks the decoder, or straight to a GGA as a CSENTENCE; the members, the plain English
 * text and the rewritten sentence are then compared with exact values. Several tests start from
 * one worked example. Others settle when a checksum refuses a sentence, and what refusal,
 * emptying, copying and assignment leave behind in a decoder.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "tarvo/tarvo.h"

#include "nmea/support/sentence_rows.h"

namespace {

// The checksum tests search this line for "*47" to damage or remove it, so an edit that alters the
// checksum must be carried into those searches too.
const char* const kExample =
    "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";

// A GGA decoder that keeps the reason it refused a sentence.
class RecordingGGA : public GGA {
 public:
  void SetErrorMessage(const std::string& message) override { LastError = message; }
  std::string LastError;
};

using tarvo_test::SentenceOf;

TEST(Gga, WorkedExampleBothWaysThroughTheDispatcher) {
  CNMEA0183 nmea;
  nmea << kExample;
  ASSERT_EQ(nmea.Parse(), 1);
  const GGA& gga = nmea.GGADecoder;
  EXPECT_EQ(gga.UtcText, "123519");
  EXPECT_EQ(gga.FixTime.Format("%H%M%S"), "123519");
  EXPECT_DOUBLE_EQ(gga.Position.Latitude.Value, 4807.038);
  EXPECT_EQ(gga.Position.Latitude.Hemisphere, NORTH);
  EXPECT_DOUBLE_EQ(gga.Position.Longitude.Value, 1131.0);
  EXPECT_EQ(gga.Position.Longitude.Hemisphere, EAST);
  EXPECT_EQ(gga.FixQuality, 1);
  EXPECT_EQ(gga.SatellitesInUse, 8);
  EXPECT_DOUBLE_EQ(gga.HorizontalDilution, 0.9);
  EXPECT_DOUBLE_EQ(gga.AltitudeMeters, 545.4);
  EXPECT_DOUBLE_EQ(gga.GeoidSeparationMeters, 46.9);
  EXPECT_DOUBLE_EQ(gga.DifferentialAgeSeconds, 0.0);
  EXPECT_EQ(gga.DifferentialStationId, 0);
  EXPECT_EQ(nmea.PlainEnglishText,
            "At 12:35.19 PM UTC, you were at Latitude 48  7.03800 North, Longitude 11 "
            "31.00000 East, based upon a GPS fix, 8 satellites are in use.");

  // Writing normalises the numbers: 08 becomes 8, 0.9 becomes 0.900 and the minutes get eight
  // decimals. Fields 13 and 14 were empty and stay empty, although their members read 0. The
  // checksum follows the new text, from 47 to 77.
  nmea.GGADecoder.Write(nmea.Sentence);
  std::string written;
  nmea >> written;
  EXPECT_EQ(written,
            "$GPGGA,123519,4807.03800000,N,01131.00000000,E,1,8,0.900,545.400,M,46.900,M,,*77\r\n");
}

TEST(Gga, ChecksumGuard) {
  RecordingGGA gga;
  ASSERT_EQ(gga.Parse(SentenceOf(kExample)), 1);

  std::string bad = kExample;
  bad.replace(bad.find("*47"), 3, "*48");
  const std::string other = "$GPGGA,000001,0000.000,S,00000.000,W,0,00,9.9,1.0,M,2.0,M,,*";
  EXPECT_EQ(gga.Parse(SentenceOf(bad)), 0);
  EXPECT_EQ(gga.LastError, "Invalid Checksum");
  EXPECT_EQ(gga.SatellitesInUse, 8);  // the previous values stay
  EXPECT_EQ(gga.UtcText, "123519");
  EXPECT_EQ(gga.Parse(SentenceOf(other + "00\r\n")), 0);

  std::string missing = kExample;
  missing.erase(missing.find("*47"), 3);
  // Cleared because the refusals above left their message here. A sentence with no "*" at all is
  // accepted and must not report anything.
  gga.LastError.clear();
  EXPECT_EQ(gga.Parse(SentenceOf(missing)), 1);
  EXPECT_EQ(gga.LastError, "");
}

// The checksum is the field after the "*", wherever that is: an added trailing field does
// not move the test onto a data field, and a truncated sentence with a wrong checksum is
// still caught.
TEST(Gga, GuardTestsTheChecksumWhereItStands) {
  RecordingGGA gga;
  const std::string with_extra_field =
      "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,,EXTRA";
  // EXTRA is field 15, the place where the checksum of an ordinary GGA stands after its 14 data
  // fields. A guard tied to that number would test this word instead.
  CSENTENCE extra = SentenceOf(with_extra_field);
  extra.Finish();
  EXPECT_EQ(gga.Parse(extra), 1);

  // Only three data fields come before the checksum here, which puts it in field 4.
  EXPECT_EQ(gga.Parse(SentenceOf("$GPGGA,123519,4807.038,N*00\r\n")), 0);
  EXPECT_EQ(gga.LastError, "Invalid Checksum");
}

TEST(Gga, PlainEnglishVariants) {
  struct Case {
    int quality;
    int satellites;
    const char* expected_tail;
  } cases[] = {
      {0, 8, "a GPS fix was not available, 8 satellites are in use."},
      {6, 3, "based upon an estimated (dead reckoning) fix, 3 satellites are in use."},
      {4, 12, "based upon an RTK fixed solution, 12 satellites are in use."},
      {9, 3, "a GPS fix was not available, 3 satellites are in use."},
      {2, 1, "based upon a differential GPS fix, 1 satellites are in use."},
  };
  // The members are set directly, without a sentence. Only the end of the text is compared, so the
  // time and position before it do not matter. Quality 9 has no wording of its own and reads like
  // 0.
  for (const auto& c : cases) {
    GGA gga;
    gga.FixQuality = c.quality;
    gga.SatellitesInUse = c.satellites;
    const std::string text = gga.PlainEnglish();
    EXPECT_EQ(text.substr(text.size() - std::string(c.expected_tail).size()), c.expected_tail);
  }
}

TEST(Gga, TimeFieldKeepsFractionsInTheText) {
  GGA gga;
  ASSERT_EQ(gga.Parse(SentenceOf("$GPGGA,123519.50,4807.038,N,01131.000,E,1,08\r\n")), 1);
  EXPECT_EQ(gga.UtcText, "123519.50");
  EXPECT_EQ(gga.FixTime.Format("%H:%M:%S"), "12:35:19");
  CSENTENCE written;
  gga.Write(written);
  EXPECT_EQ(written.Field(1), "123519.50");

  // Four digits are too few for a time, so FixTime falls back to the current time. The clock is
  // read before parsing, and two seconds of slack cover what passes in between.
  const std::time_t now = std::time(nullptr);
  ASSERT_EQ(gga.Parse(SentenceOf("$GPGGA,1235,4807.038,N\r\n")), 1);
  EXPECT_LE(std::abs(gga.FixTime.Seconds() - now), 2);
}

TEST(Gga, EmptyKeepsTheFixTimeAndWritesDefaults) {
  GGA gga;
  ASSERT_EQ(gga.Parse(SentenceOf(kExample)), 1);
  const platform::TimeValue fix_time = gga.FixTime;
  gga.Empty();
  EXPECT_EQ(gga.FixTime, fix_time);
  EXPECT_EQ(gga.UtcText, "");
  EXPECT_EQ(gga.Position.Latitude.Hemisphere, NS_UNKNOWN);
  CSENTENCE written;
  gga.Write(written);
  // After Empty() the numbers are written as zeros, the differential age and station id included,
  // whereas the parsed example writes those two as empty fields.
  EXPECT_EQ(written.Text,
            "$GPGGA,,0000.00000000,,00000.00000000,,0,0,0.000,0.000,M,0.000,M,0.000,0*56\r\n");
}

TEST(Gga, CopyKeepsIdentityAssignmentKeepsOwn) {
  GGA source;
  ASSERT_EQ(source.Parse(SentenceOf(kExample)), 1);
  const GGA copy(source);
  EXPECT_EQ(copy.TalkerId, "GP");
  EXPECT_EQ(copy.Mnemonic, "GGA");
  EXPECT_EQ(copy.SatellitesInUse, 8);

  GGA target;
  // Both differ from the source, so an assignment that copied them would show.
  target.TalkerId = "GN";
  target.Mnemonic = "XXX";
  target = source;
  EXPECT_EQ(target.TalkerId, "GN");
  EXPECT_EQ(target.Mnemonic, "XXX");
  EXPECT_EQ(target.UtcText, "123519");
  EXPECT_EQ(target.FixTime, source.FixTime);
  EXPECT_DOUBLE_EQ(target.Position.Longitude.Value, 1131.0);
  EXPECT_DOUBLE_EQ(target.GeoidSeparationMeters, 46.9);
}

// The member walk gives every member by name, in field order, from the decoder's table.
class NameRecorder : public MemberVisitor {
 public:
  void Text(const char* name, const std::string&) override { Add(name); }
  void Integer(const char* name, long long) override { Add(name); }
  void Real(const char* name, double) override { Add(name); }
  void Time(const char* name, const platform::TimeValue&) override { Add(name); }
  void Position(const char* name, const LATLONG&) override { Add(name); }
  void Enumeration(const char* name, int, const char*) override { Add(name); }
  void Utc(const char* name, tarvo::nmea::UtcTime) override { Add(name); }
  // An absent member is recorded as well, which keeps the list complete for a decoder that has
  // read nothing.
  void Absent(const char* name) override { Add(name); }
  void BeginArray(const char* name) override { Add(name); }
  void EndArray() override {}
  void BeginRecord(const char* name) override { Add(name); }
  void EndRecord() override {}
  std::string names;

 private:
  // A null name becomes "-", since a std::string must not be built from null. The space added
  // after each name is why the expected list ends with one.
  void Add(const char* name) { names += std::string(name ? name : "-") + " "; }
};

TEST(Gga, MembersByName) {
  GGA gga;
  NameRecorder recorder;
  gga.VisitMembers(recorder);
  // Field 1 gives both UtcText and FixTime, while the unit letters in fields 10 and 12 have no
  // entry.
  EXPECT_EQ(
      recorder.names,
      "UtcText FixTime Position FixQuality SatellitesInUse HorizontalDilution "
      "AltitudeMeters GeoidSeparationMeters DifferentialAgeSeconds DifferentialStationId Utc ");
}

}  // namespace
