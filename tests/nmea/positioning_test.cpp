/*
 * Checks the position, motion, satellite, time and almanac decoders from raw sentence to members,
 * written text and plain English. PositioningRows feeds the shared suite with single sentences,
 * while the later tests cover state that spans sentences, above all in GSV, whose messages fill
 * different slots of one record array until message 1 starts over. A recurring concern is telling
 * a missing value from a real zero, as in the optional fields, in signal to noise, where -1 marks
 * absence, and in the almanac's hexadecimal fields.
 */
#include <gtest/gtest.h>

#include "nmea/support/sentence_rows.h"
#include "tarvo/tarvo.h"

namespace tarvo_test {
namespace {

// GGA, RMC, GLL and VTG lines as the NMEA reference texts and receiver manuals give them.
std::vector<SentenceRow> PositioningRows() {
  // Some values need working out. GSV message m starts at record 4 x (m - 1), so message 3 fills
  // records from 8 on. Utc needs both a date and a time: RMC with 191194 gives 1994 and with
  // 280224 gives 2024, while GLL sends no date and leaves it absent. FixTime shows whole seconds,
  // but Utc keeps the .5 of 235959.50. ALM fields from Health on are hexadecimal: 441d is 17437.
  return {
      Row(&CNMEA0183::GGADecoder,
          "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
          {{"UtcText", "123519"},
           {"FixTime", "12:35:19"},
           {"Position", "4807.03800,N,1131.00000,E"},
           {"FixQuality", "1"},
           {"SatellitesInUse", "8"},
           {"HorizontalDilution", "0.9"},
           {"AltitudeMeters", "545.4"},
           {"GeoidSeparationMeters", "46.9"},
           {"DifferentialAgeSeconds", "(absent)"},
           {"DifferentialStationId", "(absent)"}},
          // GGA writes the talker it read, and the fields it found empty as empty.
          "$GPGGA,123519,4807.03800000,N,01131.00000000,E,1,8,0.900,545.400,M,46.900,M,,*77"),
      Row(&CNMEA0183::GLLDecoder, "$GPGLL,4916.45,N,12311.12,W,225444,A*31",
          {{"Position", "4916.45000,N,12311.12000,W"},
           {"UtcText", "225444"},
           {"FixTime", "22:54:44"},
           {"Status", "true"},
           {"ModeIndicator", "(absent)"},
           {"Utc", "(absent)"}}),
      // With the mode letter of NMEA 2.3.
      Row(&CNMEA0183::GLLDecoder, "$GPGLL,3352.17,S,15112.52,E,225444.50,V,N*68",
          {{"Position", "3352.17000,S,15112.52000,E"},
           {"UtcText", "225444.50"},
           {"FixTime", "22:54:44"},
           {"Status", "false"},
           {"ModeIndicator", "N"}}),
      // u-blox M8 receiver description.
      Row(&CNMEA0183::GLLDecoder, "$GPGLL,4717.11364,N,00833.91565,E,092321.00,A,A*60",
          {{"Position", "4717.11364,N,833.91565,E"}, {"Status", "true"}, {"ModeIndicator", "A"}}),
      Row(&CNMEA0183::GSADecoder, "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39",
          {{"OperatingMode", "A"},
           {"FixMode", "3"},
           {"SatelliteNumbers[0]", "4"},
           {"SatelliteNumbers[1]", "5"},
           {"SatelliteNumbers[2]", "0"},
           {"SatelliteNumbers[3]", "9"},
           {"SatelliteNumbers[4]", "12"},
           {"SatelliteNumbers[7]", "24"},
           {"SatelliteNumbers[11]", "0"},
           {"PositionDilution", "2.5"},
           {"HorizontalDilution", "1.3"},
           {"VerticalDilution", "2.1"}}),
      // Manual 2-D fix.
      Row(&CNMEA0183::GSADecoder, "$GPGSA,M,2,,,,,,,,,,,,,9.9,9.8,*10",
          {{"OperatingMode", "M"},
           {"FixMode", "2"},
           {"PositionDilution", "9.9"},
           {"HorizontalDilution", "9.8"},
           {"VerticalDilution", "(absent)"},
           {"SystemId", "(absent)"}}),
      // NMEA 4.10: one GSA per system, GLONASS here, in the form u-blox F9 receivers send.
      Row(&CNMEA0183::GSADecoder, "$GNGSA,A,3,65,66,67,73,74,75,81,82,84,85,,,0.98,0.54,0.82,2*0D",
          {{"FixMode", "3"},
           {"SatelliteNumbers[0]", "65"},
           {"SatelliteNumbers[9]", "85"},
           {"SatelliteNumbers[10]", "0"},
           {"VerticalDilution", "0.82"},
           {"SystemId", "2"}}),
      // NMEA 4.10: the signal id after the last group is no satellite (the line of issue 11).
      Row(&CNMEA0183::GSVDecoder, "$GPGSV,3,3,09,09,42,067,42,1*55",
          {{"MessageNumber", "3"},
           {"SatellitesInView", "9"},
           {"Satellites[8].Number", "9"},
           {"Satellites[8].SignalToNoise", "42"},
           {"Satellites[9].Number", "(absent)"},
           {"Satellites[9].SignalToNoise", "(absent)"},
           {"SignalId", "1"}}),
      // u-blox F9 receiver description: an empty view of Galileo E5b.
      Row(&CNMEA0183::GSVDecoder, "$GAGSV,1,1,00,2*76",
          {{"SatellitesInView", "0"}, {"Satellites[0].Number", "(absent)"}, {"SignalId", "2"}}),
      Row(&CNMEA0183::GSVDecoder,
          "$GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00*74",
          {{"NumberOfMessages", "3"},
           {"MessageNumber", "1"},
           {"SatellitesInView", "11"},
           {"Satellites[0].Number", "3"},
           {"Satellites[0].Elevation", "3"},
           {"Satellites[0].Azimuth", "111"},
           {"Satellites[0].SignalToNoise", "0"},
           {"Satellites[1].Number", "4"},
           {"Satellites[1].Elevation", "15"},
           {"Satellites[1].Azimuth", "270"},
           {"Satellites[3].Number", "13"},
           {"Satellites[3].Elevation", "6"},
           {"Satellites[3].Azimuth", "292"},
           {"Satellites[4].Number", "0"},
           {"Satellites[4].SignalToNoise", "-1"}}),
      // The last message of the cycle, with three groups.
      Row(&CNMEA0183::GSVDecoder, "$GPGSV,3,3,11,22,42,067,42,24,14,311,43,27,05,244,*4D",
          {{"NumberOfMessages", "3"},
           {"MessageNumber", "3"},
           {"Satellites[0].Number", "0"},
           {"Satellites[8].Number", "22"},
           {"Satellites[8].Elevation", "42"},
           {"Satellites[8].Azimuth", "67"},
           {"Satellites[9].Number", "24"},
           {"Satellites[9].SignalToNoise", "43"},
           {"Satellites[10].Number", "27"},
           {"Satellites[10].Azimuth", "244"},
           {"Satellites[10].SignalToNoise", "(absent)"},
           {"Satellites[11].Number", "(absent)"},
           {"SignalId", "(absent)"}}),
      Row(&CNMEA0183::RMCDecoder,
          "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A",
          {{"UtcText", "123519"},
           {"FixTime", "12:35:19"},
           {"Status", "true"},
           {"Position", "4807.03800,N,1131.00000,E"},
           {"SpeedKnots", "22.4"},
           {"TrackDegreesTrue", "84.4"},
           {"DateText", "230394"},
           {"MagneticVariation", "3.1"},
           {"VariationDirection", "west"}},
          {}, Guard::kStrict),
      // With the mode letter of NMEA 2.3.
      Row(&CNMEA0183::RMCDecoder,
          "$GNRMC,225446.00,V,4916.45,S,12311.12,W,000.5,054.7,191194,020.3,E,A*3F",
          {{"UtcText", "225446.00"},
           {"FixTime", "22:54:46"},
           {"Status", "false"},
           {"Position", "4916.45000,S,12311.12000,W"},
           {"SpeedKnots", "0.5"},
           {"TrackDegreesTrue", "54.7"},
           {"DateText", "191194"},
           {"MagneticVariation", "20.3"},
           {"VariationDirection", "east"},
           {"ModeIndicator", "A"},
           {"NavigationalStatus", "(absent)"},
           {"Utc", "1994-11-19T22:54:46Z"}},
          {}, Guard::kStrict),
      // With the navigational status of NMEA 4.10, in the form u-blox F9 receivers send.
      Row(&CNMEA0183::RMCDecoder,
          "$GNRMC,235959.50,A,6010.55102,N,02457.30212,E,0.012,,280224,,,D,S*1F",
          {{"Status", "true"},
           {"DateText", "280224"},
           {"ModeIndicator", "D"},
           {"NavigationalStatus", "S"},
           {"Utc", "2024-02-28T23:59:59.5Z"}},
          {}, Guard::kStrict),
      Row(&CNMEA0183::VTGDecoder, "$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48",
          {{"TrackDegreesTrue", "54.7"},
           {"TrackDegreesMagnetic", "34.4"},
           {"SpeedKnots", "5.5"},
           {"SpeedKilometersPerHour", "10.2"}}),
      // With the mode letter of NMEA 2.3 and no magnetic track.
      Row(&CNMEA0183::VTGDecoder, "$GPVTG,054.7,T,,M,005.5,N,010.2,K,D*0D",
          {{"TrackDegreesTrue", "54.7"},
           {"TrackDegreesMagnetic", "(absent)"},
           {"SpeedKnots", "5.5"},
           {"SpeedKilometersPerHour", "10.2"},
           {"ModeIndicator", "D"}}),
      // u-blox M8 receiver description.
      Row(&CNMEA0183::VTGDecoder, "$GPVTG,77.52,T,,M,0.004,N,0.008,K,A*06",
          {{"TrackDegreesTrue", "77.52"}, {"SpeedKnots", "0.004"}, {"ModeIndicator", "A"}}),
      Row(&CNMEA0183::ZDADecoder, "$GPZDA,201530.00,04,07,2002,-05,30*4B",
          {{"UtcText", "201530.00"},
           {"FixTime", "20:15:30"},
           {"FixTime.date", "2002-07-04"},
           {"Day", "4"},
           {"Month", "7"},
           {"Year", "2002"},
           {"LocalHourOffset", "-5"},
           {"LocalMinuteOffset", "30"}}),
      Row(&CNMEA0183::ALMDecoder,
          "$GPALM,1,1,15,1159,00,441d,4e,16be,fd5e,a10c9f,4a2da4,686e81,58cbe1,0a4,001*77",
          {{"NumberOfMessages", "1"},
           {"MessageNumber", "1"},
           {"SatelliteNumber", "15"},
           {"WeekNumber", "1159"},
           {"Health", "0"},
           {"Eccentricity", "17437"},
           {"ReferenceTime", "78"},
           {"Inclination", "5822"},
           {"RateOfRightAscension", "64862"},
           {"RootOfSemiMajorAxis", "10554527"},
           {"ArgumentOfPerigee", "4861348"},
           {"AscendingNodeLongitude", "6844033"},
           {"MeanAnomaly", "5819361"},
           {"ClockF0", "164"},
           {"ClockF1", "1"}}),
  };
}

// GoogleTest needs distinct case names within one instantiation, and several rows here share a
// decoder, GLL alone having three, so RowName must tell such rows apart.
INSTANTIATE_TEST_SUITE_P(Positioning, SentenceRowTest, ::testing::ValuesIn(PositioningRows()),
                         RowName);

TEST(PositioningGuard, BadChecksumKeepsThePreviousSentence) {
  CNMEA0183 nmea;
  nmea << "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n";
  ASSERT_EQ(nmea.Parse(), 1);
  // This has to be a copy: a reference to PlainEnglishText would be compared with itself below and
  // could not show a change.
  const std::string description = nmea.PlainEnglishText;
  nmea << "$GPRMC,010203,V,0100.000,S,00100.000,W,1,2,010100,,*07\r\n";
  // Refusing the sentence must leave the members and both descriptions, the dispatcher's and the
  // decoder's, as the first sentence made them.
  EXPECT_EQ(nmea.Parse(), 0);
  EXPECT_EQ(nmea.RMCDecoder.UtcText, "123519");
  EXPECT_DOUBLE_EQ(nmea.RMCDecoder.SpeedKnots, 22.4);
  EXPECT_EQ(nmea.PlainEnglishText, description);
  EXPECT_EQ(nmea.RMCDecoder.PlainEnglish(), description);
}

TEST(PositioningPlainEnglish, RmcAndGllDescribeTimePositionAndMotion) {
  CNMEA0183 nmea;
  nmea << "$GPRMC,123519,A,4807.038,N,01131.000,E,5.5,084.4,230394,003.1,W*6E\r\n";
  ASSERT_EQ(nmea.Parse(), 1);
  // A coordinate is degrees times 100 plus minutes, so 4807.038 reads as 48 degrees and 7.038
  // minutes. The minutes are padded on the left, hence the two spaces before the 7. The clock is
  // the twelve-hour one, with a point between minutes and seconds.
  EXPECT_EQ(nmea.PlainEnglishText,
            "At 12:35.19 PM UTC, you were at Latitude 48  7.03800 North, Longitude 11 31.00000 "
            "East, making 5.500000 knots, track made good 84.400000 degrees true.");
  CSENTENCE written;
  nmea.RMCDecoder.Write(written);
  // The same speed has three decimals in the written sentence and six in the English text. The
  // date goes back as the text it came in.
  EXPECT_NE(written.Text.find(",5.500,84.400,230394,"), std::string::npos) << written.Text;

  nmea << "$GPGLL,4807.038,N,01131.000,E,091500,A*25\r\n";
  ASSERT_EQ(nmea.Parse(), 1);
  EXPECT_EQ(nmea.PlainEnglishText,
            "At 09:15.00 AM UTC, you were at Latitude 48  7.03800 North, Longitude 11 31.00000 "
            "East.");
}

TEST(PositioningWrite, EmptiedDecodersWriteTheirEmptyFields) {
  // These decoders have read nothing. Plain numbers are written as zeros and unknown letters as
  // empty fields, a coordinate keeps its full width without a hemisphere, and GSV has no groups
  // because no satellites are in view. The mode, status and signal fields are absent and add
  // nothing, not even a comma. An absent value differs from this untouched state: VTG writes 0.000
  // for the magnetic track here, but an empty field once it has read one.
  CheckWrites({
      {nullptr, new VTG, "$--VTG,0.000,T,0.000,M,0.000,N,0.000,K*59"},
      {nullptr, new GSV, "$--GSV,0,0,0*5E"},
      {nullptr, new GSA, "$--GSA,,,,,,,,,,,,,,,0.000,0.000,0.000*57"},
      {nullptr, new ZDA, "$--ZDA,,0,0,0,0,0*6F"},
      {nullptr, new GLL, "$--GLL,0000.00000000,,00000.00000000,,,*77"},
      {nullptr, new RMC, "$--RMC,,,0000.00000000,,00000.00000000,,0.000,0.000,,0.000,*6E"},
      {nullptr, new ALM,
       "$--ALM,0,0,0,0,0000,0000,0000,0000,0000,0000,0000,0000,0000,0000,0000*6C"},
  });
}

// The fields NMEA 2.3 and 4.10 appended are written back only when present, and a field
// before a present one as an empty field; sentences without them keep their older form (the
// rows above and EmptiedDecodersWriteTheirEmptyFields).
TEST(PositioningWrite, AppendedFieldsAreWrittenWhenPresent) {
  // The second RMC case sends a navigational status without a mode, so the mode must be written as
  // an empty field to keep the status in its place. The third ends at the mode with no comma after
  // it. In GSV the signal id follows three numbers and four fields per group: field 8 after one
  // group, field 4 after none. The last GSV case sends no id and so must write none.
  CheckWrites({
      {"$GPRMC,083559.00,A,4717.11437,N,00833.91522,E,0.004,77.52,150325,,,A,V*25", new RMC,
       "$--RMC,083559.00,A,4717.11437000,N,00833.91522000,E,0.004,77.520,150325,,,A,V*02"},
      {"$GPRMC,083559.00,A,4717.11437,N,00833.91522,E,0.004,77.52,150325,,,,V*64", new RMC,
       "$--RMC,083559.00,A,4717.11437000,N,00833.91522000,E,0.004,77.520,150325,,,,V*43"},
      {"$GPRMC,083559.00,A,4717.11437,N,00833.91522,E,0.004,77.52,150325,,,A*5F", new RMC,
       "$--RMC,083559.00,A,4717.11437000,N,00833.91522000,E,0.004,77.520,150325,,,A*78"},
      {"$GPGSV,3,3,09,09,42,067,42,1*55", new GSV, "$--GSV,3,3,9,9,42,67,42,1*72"},
      {"$GAGSV,1,1,00,2*76", new GSV, "$--GSV,1,1,0,2*40"},
      // The signal id's field moves with the groups: an empty address is not an empty id.
      {"$,1,1,00", new GSV, "$--GSV,1,1,0*5E"},
      {"$GNGSA,A,3,65,66,67,73,74,75,81,82,84,85,,,0.98,0.54,0.82,2*0D", new GSA,
       "$--GSA,A,3,65,66,67,73,74,75,81,82,84,85,,,0.980,0.540,0.820,2*34"},
      {"$GPVTG,77.52,T,,M,0.004,N,0.008,K,A*06", new VTG,
       "$--VTG,77.520,T,,M,0.004,N,0.008,K,A*21"},
      {"$GPGLL,4717.11364,N,00833.91565,E,092321.00,A,A*60", new GLL,
       "$--GLL,4717.11364000,N,00833.91565000,E,092321.00,A,A*77"},
  });
}

// The appended fields in plain English.
TEST(PositioningPlainEnglish, ModeStatusSystemAndSignalAreDescribed) {
  // The last case has no appended fields, so its text must stop at the track without a mode
  // sentence.
  const struct {
    const char* line;
    const char* ending;
  } cases[] = {
      {"$GNRMC,235959.50,A,6010.55102,N,02457.30212,E,0.012,,280224,,,D,S*1F",
       "track made good not available. Mode: differential. Navigational status: safe."},
      {"$GPGLL,4717.11364,N,00833.91565,E,092321.00,A,A*60", "East. Mode: autonomous."},
      {"$GPVTG,77.52,T,,M,0.004,N,0.008,K,A*06",
       "Track made good 77.520000 degrees true, magnetic track not available, speed 0.004000 "
       "knots, 0.008000 kilometers per hour. Mode: autonomous."},
      {"$GNGSA,A,3,65,66,67,73,74,75,81,82,84,85,,,0.98,0.54,0.82,2*0D",
       "(vertical). The satellites listed are of GLONASS."},
      {"$GPGSV,3,3,09,09,42,067,42,1*55", "Message 3 of 3: 9 satellites in view on signal 1."},
      {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A", "degrees true."},
  };
  for (const auto& c : cases) {
    const std::string text = Described(c.line);
    const std::string ending = c.ending;
    // Checked first because the subtraction below is unsigned: for a text shorter than the ending
    // it would wrap round, and substr would throw out_of_range.
    ASSERT_GE(text.size(), ending.size()) << text;
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending) << c.line;
  }
}

TEST(Gsa, ModeLettersAndSatelliteSlots) {
  // A gives 2, M gives 1 and fix modes 1 to 3 give their own number. The rest gives 0: a small a,
  // an empty field, a fix mode of 0 or 4, and fields with an extra character such as AM or 2x.
  // Parse still returns 1 for them.
  const struct {
    const char* body;
    int operating_mode;
    int fix_mode;
  } rows[] = {
      {"$GPGSA,A,1,,,,,,,,,,,,,,,", 2, 1},   {"$GPGSA,M,3,,,,,,,,,,,,,,,", 1, 3},
      {"$GPGSA,a,4,,,,,,,,,,,,,,,", 0, 0},   {"$GPGSA,,0,,,,,,,,,,,,,,,", 0, 0},
      {"$GPGSA,AM,2x,,,,,,,,,,,,,,,", 0, 0},
  };
  for (const auto& row : rows) {
    // A new decoder for each row, so that a mode left from the row before cannot pass for a
    // correct result.
    GSA gsa;
    CSENTENCE sentence;
    sentence = Checksummed(row.body);
    ASSERT_EQ(gsa.Parse(sentence), 1);
    EXPECT_EQ(gsa.OperatingMode, row.operating_mode) << row.body;
    EXPECT_EQ(gsa.FixMode, row.fix_mode) << row.body;
  }

  GSA gsa;
  CSENTENCE sentence;
  sentence = "$GPGSA,a,4,07,00,,,,,,,,,,,1.5,1.0,1.1*17\r\n";
  ASSERT_EQ(gsa.Parse(sentence), 1);
  EXPECT_EQ(gsa.SatelliteNumbers[0], 7);
  // The 00 that was sent and the slots left empty both hold 0, so Write cannot tell them apart.
  EXPECT_EQ(gsa.SatelliteNumbers[1], 0);
  CSENTENCE written;
  gsa.Write(written);
  // Unknown modes and the empty slots, satellite 00 among them, are written as empty fields.
  EXPECT_EQ(written.Text, "$--GSA,,,7,,,,,,,,,,,,1.500,1.000,1.100*65\r\n");
}

TEST(Gsv, MessagesFillTheirOwnRecordsOverACycle) {
  GSV gsv;
  CSENTENCE sentence;
  sentence = "$GPGSV,4,2,13,05,10,100,30,06,11,110,31,07,12,120,,08,13,130,33*70\r\n";
  ASSERT_EQ(gsv.Parse(sentence), 1);
  // Message 2 starts at record 4 x (2 - 1) = 4, so its satellites 05 to 08 land in records 4 to 7.
  // Record 6 was sent with an empty signal to noise and gets -1. Record 0 belongs to message 1,
  // which has not come, and stays 0.
  EXPECT_EQ(gsv.Satellites[4].Number, 5);
  EXPECT_EQ(gsv.Satellites[6].SignalToNoise, -1);
  EXPECT_EQ(gsv.Satellites[7].Azimuth, 130);
  EXPECT_EQ(gsv.Satellites[0].Number, 0);

  // Message 4 has room for only the thirteenth record; its other groups are dropped.
  sentence = "$GPGSV,4,4,13,13,20,200,40,14,21,210,41,15,22,220,42,16,23,230,43*7F\r\n";
  ASSERT_EQ(gsv.Parse(sentence), 1);
  // Message 4 starts at record 4 x (4 - 1) = 12, which is the thirteenth.
  EXPECT_EQ(gsv.Satellites[12].Number, 13);
  EXPECT_EQ(gsv.Satellites[4].Number, 5);  // earlier messages stay
  CSENTENCE written;
  gsv.Write(written);
  // Write gives the groups of the current message alone: satellite 05 is still held in record 4
  // but belongs to message 2.
  EXPECT_EQ(written.Text, "$--GSV,4,4,13,13,20,200,40*5A\r\n");

  // A message number out of range keeps the records as they are.
  for (const char* body : {"$GPGSV,9,5,40,99,1,1,1", "$GPGSV,1,0,1,98,1,1,1",
                           "$GPGSV,1,-3,1,97,1,1,1", "$GPGSV,1,2147483647,1,96,1,1,1"}) {
    sentence = Checksummed(body);
    // The sentence is accepted although it places nothing. By the same formula message 0 would
    // start at record -4, and 2147483647 would overflow a 32-bit int in the multiplication, so the
    // number has to be checked before the index is formed.
    ASSERT_EQ(gsv.Parse(sentence), 1);
    // The satellites sent here are 96 to 99 and those placed earlier are below 90, so one
    // misplaced group would show in some record.
    for (const SATELLITE_INFO& record : gsv.Satellites) EXPECT_LT(record.Number, 90) << body;
  }

  // Message 1 begins a new cycle: satellites of the last cycle are gone.
  sentence = "$GPGSV,1,1,02,21,30,300,50,22,31,310,51*79\r\n";
  ASSERT_EQ(gsv.Parse(sentence), 1);
  EXPECT_EQ(gsv.Satellites[1].Number, 22);
  // Records 4 and 12 were filled by messages 2 and 4 above and are not rewritten by this sentence,
  // so a zero there proves that they were cleared.
  EXPECT_EQ(gsv.Satellites[4].Number, 0);
  EXPECT_EQ(gsv.Satellites[12].Number, 0);

  // A group cut short by the end of the data fields reads its missing values as absent,
  // never the checksum digits or the line end.
  for (const std::string& text : {std::string("$GPGSV,1,1,01,27,05,244*66\r\n"),
                                  std::string("$GPGSV,1,1,01,27,05,244,\r\n")}) {
    sentence = text;
    ASSERT_EQ(gsv.Parse(sentence), 1);
    // The azimuth is the last value present, directly before the star in the first text, and must
    // still be read in full. The second text ends in a comma and has no checksum.
    EXPECT_EQ(gsv.Satellites[0].Azimuth, 244) << text;
    EXPECT_EQ(gsv.Satellites[0].SignalToNoise, -1) << text;
    EXPECT_EQ(gsv.Satellites[1].Number, 0) << text;
  }

  GSV copy;
  copy = gsv;
  EXPECT_EQ(Members(copy), Members(gsv));
  EXPECT_EQ(copy.Mnemonic, "GSV");
}

TEST(SatelliteInfo, EmptySignalToNoiseIsAbsent) {
  const struct {
    const char* body;
    int signal_to_noise;
    const char* written;
  } rows[] = {
      {"$X,1,2,3,", -1, "$X,1,2,3,"},
      {"$X,1,2,3,00", 0, "$X,1,2,3,0"},
      {"$X,1,2,3,45", 45, "$X,1,2,3,45"},
  };
  for (const auto& row : rows) {
    CSENTENCE sentence;
    sentence = row.body;
    SATELLITE_INFO info;
    // The 1 is the field where the group starts; number, elevation, azimuth and signal to noise
    // follow in that order. A signal of 00 is a reading of 0, while an empty field gives -1.
    info.Parse(1, sentence);
    EXPECT_EQ(info.SignalToNoise, row.signal_to_noise) << row.body;
    CSENTENCE written;
    // Write adds its four fields to the end of the sentence it is given, so the address has to be
    // there first.
    written = std::string("$X");
    info.Write(written);
    EXPECT_EQ(written.Text, row.written);
  }
}

// A time field that is no time of day (too short, a letter in it) reads as an empty one: the
// date's midnight, the text absent.
TEST(Zda, TimeFieldOfAnyLengthIsReadWithinItsEnd) {
  // Six digits are the shortest time accepted here. A fraction stays in UtcText but does not show
  // in the clock, which is compared to whole seconds.
  const struct {
    const char* time_field;
    const char* clock;
    const char* text;
  } rows[] = {
      {"123456.78", "12:34:56", "123456.78"},
      {"123456", "12:34:56", "123456"},
      {"12345", "00:00:00", ""},
      {"1234", "00:00:00", ""},
      {"1", "00:00:00", ""},
      {"", "00:00:00", ""},
      {"ab3456", "00:00:00", ""},
  };
  for (const auto& row : rows) {
    ZDA zda;
    CSENTENCE sentence;
    sentence = Checksummed(std::string("$GPZDA,") + row.time_field + ",15,03,2025,00,00");
    ASSERT_EQ(zda.Parse(sentence), 1);
    EXPECT_EQ(zda.UtcText, row.text);
    // The date fields apply even when the time is refused, so 12345 gives 2025-03-15 at midnight
    // rather than an unset time.
    EXPECT_EQ(zda.FixTime.Format("%Y-%m-%d %H:%M:%S"), std::string("2025-03-15 ") + row.clock)
        << row.time_field;
  }
  // Dates that are no calendar date still decode.
  ZDA zda;
  CSENTENCE sentence;
  sentence = "$GPZDA,,,,,,*48\r\n";
  // The day, month and year are empty here and read as 0; Parse still returns 1, so a caller
  // cannot take that as a sign of a usable date.
  EXPECT_EQ(zda.Parse(sentence), 1);
  EXPECT_EQ(zda.Year, 0);
}

TEST(Alm, HexadecimalFields) {
  const struct {
    const char* health;
    const char* root;
    unsigned health_value;
    unsigned long root_value;
    const char* written_health;
    const char* written_root;
  } rows[] = {
      {"A", "A10CE3", 10, 0xA10CE3, "000A", "A10CE3"},
      {"zz", "", 0, 0, "", ""},  // no hexadecimal number, or none: written back empty
      {"1ffff", "ffffffff", 0xffff, 0xffffffff, "FFFF", "FFFFFFFF"},
  };
  for (const auto& row : rows) {
    ALM alm;
    CSENTENCE sentence;
    // The commas place health in field 5 and the root in field 10 of the 15; the Field calls below
    // depend on these positions.
    sentence =
        Checksummed(std::string("$GPALM,1,1,1,1,") + row.health + ",,,,," + row.root + ",,,,,");
    ASSERT_EQ(alm.Parse(sentence), 1);
    // A health of 1ffff does not fit 16 bits and gives ffff. Capping the number and dropping its
    // high bits would both do so, hence this row does not tell which happens. The root has room
    // for the full ffffffff.
    EXPECT_EQ(alm.Health, row.health_value) << row.health;
    EXPECT_EQ(alm.RootOfSemiMajorAxis, row.root_value) << row.root;
    CSENTENCE written;
    alm.Write(written);
    // Numbers come back in capitals with at least four digits, so A becomes 000A. The row with zz
    // and an empty root reads both as 0 but writes empty fields, unlike a decoder that has read
    // nothing, which writes 0000. The decoder must therefore remember more than the value.
    EXPECT_EQ(written.Field(5), row.written_health);
    EXPECT_EQ(written.Field(10), row.written_root);
  }
}

TEST(PositioningAssignment, CopiesMembersButNotIdentity) {
  RMC source;
  CSENTENCE sentence;
  sentence = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n";
  ASSERT_EQ(source.Parse(sentence), 1);
  RMC target;
  // Changed before the assignment, because both objects start with the same mnemonic and a copied
  // one would otherwise go unnoticed.
  target.Mnemonic = "XXX";
  target = source;
  EXPECT_EQ(Members(target), Members(source));
  EXPECT_EQ(target.Mnemonic, "XXX");
}

}  // namespace
}  // namespace tarvo_test
