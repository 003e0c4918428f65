#include <gtest/gtest.h>

#include "nmea/support/decoder_samples.h"
#include "tarvo/tarvo.h"

namespace tarvo_test {
namespace {

const char* const kFields = ",104500,4807.038,N,01131.000,E,HARBOUR";

const MemberMap kExpected = {{"UtcText", "104500"},
                             {"FixTime", "10:45:00"},
                             {"Position", "4807.03800,N,1131.00000,E"},
                             {"WaypointName", "HARBOUR"}};

Sample WaypointSample(Sample sample) {
  sample.body = "$GP" + sample.body + kFields;
  return sample;
}

// The eight waypoint sentences the dispatcher reaches.
std::vector<Sample> ReachableSamples() {
  return {
      WaypointSample(MakeSample<GDA, &CNMEA0183::GDADecoder>("GDA", "GDA", kExpected)),
      WaypointSample(MakeSample<GDF, &CNMEA0183::GDFDecoder>("GDF", "GDF", kExpected)),
      WaypointSample(MakeSample<GDP, &CNMEA0183::GDPDecoder>("GDP", "GDP", kExpected)),
      WaypointSample(MakeSample<GLA, &CNMEA0183::GLADecoder>("GLA", "GLA", kExpected)),
      WaypointSample(MakeSample<GLF, &CNMEA0183::GLFDecoder>("GLF", "GLF", kExpected)),
      WaypointSample(MakeSample<GLP, &CNMEA0183::GLPDecoder>("GLP", "GLP", kExpected)),
      WaypointSample(MakeSample<GXF, &CNMEA0183::GXFDecoder>("GXF", "GXF", kExpected)),
      WaypointSample(MakeSample<GXP, &CNMEA0183::GXPDecoder>("GXP", "GXP", kExpected)),
  };
}

// GOA, GOF and GOP: owned by the dispatcher but not in its table.
std::vector<Sample> UnreachableSamples() {
  return {
      WaypointSample(MakeSample<GOA, &CNMEA0183::GOADecoder>("GOA", "GOA", kExpected)),
      WaypointSample(MakeSample<GOF, &CNMEA0183::GOFDecoder>("GOF", "GOF", kExpected)),
      WaypointSample(MakeSample<GOP, &CNMEA0183::GOPDecoder>("GOP", "GOP", kExpected)),
  };
}

INSTANTIATE_TEST_SUITE_P(WaypointLocation, DecoderSample, ::testing::ValuesIn(ReachableSamples()),
                         SampleName);

class UnreachableWaypointSentence : public ::testing::TestWithParam<Sample> {};

TEST_P(UnreachableWaypointSentence, WorksOnlyWhenCalledDirectly) {
  CNMEA0183 nmea;
  nmea << WithChecksum(GetParam().body).c_str();
  EXPECT_EQ(nmea.Parse(), 0);
  RESPONSE& decoder = GetParam().in_dispatcher(nmea);
  EXPECT_EQ(decoder.Container, nullptr);
  EXPECT_EQ(decoder.Mnemonic, GetParam().label);
  EXPECT_EQ(Members(decoder).at("WaypointName"), "");
  CheckSampleDirectly(GetParam());
  CheckRoundTrip(GetParam());
  CheckWrongChecksumRefused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, UnreachableWaypointSentence,
                         ::testing::ValuesIn(UnreachableSamples()), [](const auto& sample_info) {
                           return std::string(sample_info.param.label);
                         });

TEST(WaypointPosition, SentencesDifferOnlyInMnemonicWhenWritten) {
  GLP glp;
  GDA gda;
  CSENTENCE sentence;
  sentence = WithChecksum(std::string("$GPGLP") + kFields);
  ASSERT_EQ(glp.Parse(sentence), 1);
  sentence = WithChecksum(std::string("$GPGDA") + kFields);
  ASSERT_EQ(gda.Parse(sentence), 1);
  EXPECT_EQ(Members(glp), Members(gda));
  CSENTENCE from_glp;
  CSENTENCE from_gda;
  glp.Write(from_glp);
  gda.Write(from_gda);
  EXPECT_EQ(from_glp.Text, WithChecksum("$--GLP,104500,4807.03800000,N,01131.00000000,E,HARBOUR"));
  EXPECT_EQ(from_gda.Text, WithChecksum("$--GDA,104500,4807.03800000,N,01131.00000000,E,HARBOUR"));
}

TEST(WaypointPosition, DescriptionAndEmptyKeepTheWaypointName) {
  CNMEA0183 nmea;
  nmea << WithChecksum(std::string("$GPGLA") + kFields).c_str();
  ASSERT_EQ(nmea.Parse(), 1);
  EXPECT_EQ(nmea.PlainEnglishText,
            "At 10:45.00 AM, you were at waypoint HARBOUR located at Latitude 48  7.03800 North, "
            "Longitude 11 31.00000 East.");
  nmea.GLADecoder.Empty();
  EXPECT_EQ(nmea.GLADecoder.WaypointName, "HARBOUR");
  EXPECT_EQ(nmea.GLADecoder.UtcText, "");
  EXPECT_EQ(nmea.GLADecoder.Position.Latitude.Hemisphere, NS_UNKNOWN);

  nmea << WithChecksum("$GPGLA,231500,4807.038,N,01131.000,E,").c_str();
  ASSERT_EQ(nmea.Parse(), 1);
  EXPECT_NE(nmea.PlainEnglishText.find("11:15.00 PM, you were at waypoint  located at Latitude"),
            std::string::npos)
      << nmea.PlainEnglishText;
}

TEST(WaypointPosition, AssignmentThroughTheSharedBaseKeepsTheMnemonic) {
  GOF gof;
  CSENTENCE sentence;
  sentence = WithChecksum(std::string("$GPGOF") + kFields);
  ASSERT_EQ(gof.Parse(sentence), 1);
  GXP gxp;
  static_cast<WAYPOINT_POSITION&>(gxp) = gof;
  EXPECT_EQ(Members(gxp), Members(gof));
  EXPECT_EQ(gxp.Mnemonic, "GXP");
}

}  // namespace
}  // namespace tarvo_test
