/*
 * Checks the navigation decoders in two ways: as standalone objects that parse one CSENTENCE, and
 * through the CNMEA0183 dispatcher, which takes text with <<, decodes it on Parse and leaves the
 * result in the matching decoder member. NavigationRows serves both the parameterised suite and
 * NavigationEmpty, so changing a row can alter the values the latter expects. The RTE tests follow
 * one decoder over many sentences, because a route is built on what earlier ones left. The others
 * pin the written form, what Empty keeps and what assignment leaves alone.
 */
#include <gtest/gtest.h>

#include "nmea/support/sentence_rows.h"
#include "tarvo/tarvo.h"

namespace tarvo_test {
namespace {

std::vector<SentenceRow> NavigationRows() {
  // These rows give no written text. Identifiers are text and keep their zeros (003), while
  // numbers lose them (011 is 11). RTE turns the round trip off because its Write stops after the
  // route ID, so the waypoints would be lost. The order of the two APB rows matters:
  // NavigationEmpty expects the values of the second.
  return {
      Row(&CNMEA0183::AAMDecoder, "$GPAAM,A,V,0.10,N,WPTNME*25",
          {{"CircleEntered", "true"},
           {"PerpendicularCrossed", "false"},
           {"ArrivalRadius", "0.1"},
           {"ArrivalWaypoint", "WPTNME"}}),
      Row(&CNMEA0183::APBDecoder, "$GPAPB,A,V,0.10,R,N,V,A,011,M,DEST,012,T,013,M*24",
          {{"BlinkStatus", "true"},
           {"CycleLockStatus", "false"},
           {"TrackErrorSize", "0.1"},
           {"SteerDirection", "right"},
           {"TrackErrorUnits", "N"},
           {"CircleEntered", "false"},
           {"PerpendicularCrossed", "true"},
           {"OriginBearing", "11"},
           {"OriginBearingRef", "M"},
           {"DestinationID", "DEST"},
           {"PositionBearing", "12"},
           {"PositionBearingRef", "T"},
           {"SteerHeading", "13"},
           {"SteerHeadingRef", "M"}}),
      Row(&CNMEA0183::APBDecoder, "$GPAPB,A,A,0.10,,N,V,V,011,M,DEST,011,M,011,M*6E",
          {{"SteerDirection", "(absent)"}}),
      Row(&CNMEA0183::BODDecoder, "$GPBOD,099.3,T,105.6,M,POINTB,POINTA*45",
          {{"TrueBearing", "99.3"},
           {"MagneticBearing", "105.6"},
           {"DestinationID", "POINTB"},
           {"OriginID", "POINTA"}}),
      Row(&CNMEA0183::BWCDecoder,
          "$GPBWC,093000,5130.02,N,00046.34,W,213.8,T,218.0,M,0004.6,N,EGLM*29",
          {{"UtcText", "093000"},
           {"FixTime", "09:30:00"},
           {"WaypointPosition", "5130.02000,N,46.34000,W"},
           {"TrueBearing", "213.8"},
           {"MagneticBearing", "218"},
           {"Distance", "4.6"},
           {"DestinationID", "EGLM"}}),
      Row(&CNMEA0183::BWRDecoder,
          "$GPBWR,220516,5130.02,N,00046.34,W,213.8,T,218.0,M,0004.6,N,EGLM*30",
          {{"UtcText", "220516"},
           {"WaypointPosition", "5130.02000,N,46.34000,W"},
           {"Distance", "4.6"},
           {"DestinationID", "EGLM"}}),
      Row(&CNMEA0183::BWWDecoder, "$GPBWW,045.0,T,050.2,M,WP2,WP1*49",
          {{"TrueBearing", "45"},
           {"MagneticBearing", "50.2"},
           {"DestinationID", "WP2"},
           {"OriginID", "WP1"}}),
      Row(&CNMEA0183::RMBDecoder,
          "$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20",
          {{"Status", "true"},
           {"TrackError", "0.66"},
           {"SteerDirection", "left"},
           {"OriginID", "003"},
           {"DestinationID", "004"},
           {"DestinationPosition", "4917.24000,N,12309.57000,W"},
           {"DestinationRange", "1.3"},
           {"DestinationBearing", "52.5"},
           {"ClosingSpeed", "0.5"},
           {"ArrivalStatus", "false"}},
          {}, Guard::kStrict),
      Row(&CNMEA0183::RTEDecoder, "$GPRTE,1,1,c,0,PBRCPK,PBRTO,PTELGR*70",
          {{"SentenceCount", "1"},
           {"SentenceNumber", "1"},
           {"RouteKind", "c"},
           {"RouteID", "0"},
           {"WaypointList[0]", "PBRCPK"},
           {"WaypointList[1]", "PBRTO"},
           {"WaypointList[2]", "PTELGR"}},
          {}, Guard::kNone, /*round_trip=*/false),
      Row(&CNMEA0183::WCVDecoder, "$GPWCV,6.5,N,WP3*2E",
          {{"ClosingSpeed", "6.5"}, {"WaypointName", "WP3"}}),
      Row(&CNMEA0183::WDCDecoder, "$GPWDC,12.3,N,WP4*08",
          {{"Distance", "12.3"}, {"WaypointName", "WP4"}}),
      Row(&CNMEA0183::WDRDecoder, "$GPWDR,12.4,N,WP5*1F",
          {{"Distance", "12.4"}, {"WaypointName", "WP5"}}),
      Row(&CNMEA0183::WNCDecoder, "$GPWNC,200.00,N,370.40,K,WP2,WP1*49",
          {{"DistanceNM", "200"},
           {"DistanceKM", "370.4"},
           {"DestinationID", "WP2"},
           {"OriginID", "WP1"}}),
      Row(&CNMEA0183::WPLDecoder, "$GPWPL,4917.16,N,12310.64,W,003*65",
          {{"Position", "4917.16000,N,12310.64000,W"}, {"WaypointName", "003"}}),
      Row(&CNMEA0183::XTEDecoder, "$GPXTE,A,V,0.67,L,N*78",
          {{"BlinkStatus", "true"},
           {"CycleLockStatus", "false"},
           {"TrackErrorSize", "0.67"},
           {"SteerDirection", "left"},
           {"TrackErrorUnits", "N"}}),
      Row(&CNMEA0183::XTRDecoder, "$GPXTR,0.25,R,N*60",
          {{"TrackErrorSize", "0.25"}, {"SteerDirection", "right"}}),
  };
}

INSTANTIATE_TEST_SUITE_P(Navigation, SentenceRowTest, ::testing::ValuesIn(NavigationRows()),
                         RowName);

TEST(NavigationWrite, FieldsAndLettersAsWritten) {
  // An entry is the sentence to read, the decoder and the text it should write; nullptr means that
  // nothing is read first, so a new decoder's own state is written. Letters that were not
  // recognised or not sent come out as empty fields: RTE's capital C and the missing steer
  // direction of APB and XTR.
  CheckWrites({
      {nullptr, new AAM, "$--AAM,,,0.000,N,*01"},
      {"$GPAPB,A,A,0.10,R,N,V,V,011,M,DEST,011,M,011,M*3C", new APB,
       "$--APB,A,A,0.100,R,N,V,V,11.000,M,DEST,11.000,M,11.000,M*35"},
      {"$GPAPB,A,A,0.10,,N,V,V,011,M,DEST,011,M,011,M*6E", new APB,
       "$--APB,A,A,0.100,,N,V,V,11.000,M,DEST,11.000,M,11.000,M*67"},
      {"$GPBWC,093000,5130.02,N,00046.34,W,213.8,T,218.0,M,0004.6,N,EGLM*29", new BWC,
       "$--BWC,093000,5130.02000000,N,00046.34000000,W,213.800,T,218.000,M,4.600,N,EGLM*0E"},
      {"$GPRTE,2,1,C,R1,A,B*74", new RTE, "$--RTE,2.000,1.000,,R1*23"},
      {"$GPRTE,2,1,w,R1,A,B*40", new RTE, "$--RTE,2.000,1.000,w,R1*54"},
      {"$GPXTR,0.25,,N*32", new XTR, "$--XTR,0.250,,N*15"},
      {nullptr, new WNC, "$--WNC,0.000,N,0.000,K,,*5F"},
  });
}

TEST(Bod, DescribesBothBearingsPaddedToFiveColumns) {
  CNMEA0183 nmea;
  nmea << "$GPBOD,5,T,7.5,M,B,A\r\n";
  ASSERT_EQ(nmea.Parse(), 1);
  // Each bearing is printed with two decimals in a width of five, so 5 becomes a space and 5.00.
  // The sentence has no checksum and is still accepted.
  EXPECT_EQ(nmea.PlainEnglishText, "You are bearing  5.00 degrees true ( 7.50 degrees magnetic).");
  // This body adds up to 44, so 45 is refused and both bearings keep the values of the sentence
  // before.
  nmea << "$GPBOD,9,T,9,M,B,A*45\r\n";
  EXPECT_EQ(nmea.Parse(), 0);
  EXPECT_DOUBLE_EQ(nmea.BODDecoder.TrueBearing, 5.0);
  EXPECT_DOUBLE_EQ(nmea.BODDecoder.MagneticBearing, 7.5);
}

TEST(Rte, WaypointListGathersARouteOverItsSentences) {
  RTE rte;
  const auto parse = [&rte](const char* body) {
    CSENTENCE sentence;
    sentence = Checksummed(body);
    // ASSERT_EQ returns from the lambda alone, so after a failure here the test goes on with its
    // next expectation.
    ASSERT_EQ(rte.Parse(sentence), 1);
  };
  using List = std::vector<std::string>;

  parse("$GPRTE,1,1,c,0,A,B,C");
  EXPECT_EQ(rte.WaypointList, (List{"A", "B", "C"}));
  parse("$GPRTE,1,1,c,0,D");  // a route of one sentence replaces the list each time
  EXPECT_EQ(rte.WaypointList, (List{"D"}));

  parse("$GPRTE,2,1,w,R7,P1,P2");
  parse("$GPRTE,2,2,w,R7,P3");
  // The second sentence adds to the list because it continues route R7; the number and kind come
  // from the latest sentence.
  EXPECT_EQ(rte.WaypointList, (List{"P1", "P2", "P3"}));
  EXPECT_DOUBLE_EQ(rte.SentenceNumber, 2.0);
  EXPECT_EQ(rte.RouteKind, 2);

  parse("$GPRTE,2,1,w,R7,Q1");  // the route comes round again
  EXPECT_EQ(rte.WaypointList, (List{"Q1"}));

  parse("$GPRTE,1,1,c,0");  // four data fields: no waypoints
  EXPECT_TRUE(rte.WaypointList.empty());
  parse("$GPRTE,1,1,C,0,X,,Y");  // an empty waypoint field is kept in its place
  EXPECT_EQ(rte.WaypointList, (List{"X", "", "Y"}));
  // The kind letter is case-sensitive: w gave 2 above, while the capital C counts as 0.
  EXPECT_EQ(rte.RouteKind, 0);

  rte.Empty();
  EXPECT_TRUE(rte.WaypointList.empty());
  EXPECT_EQ(rte.RouteID, "");
}

// A receiver repeats its route every few seconds (the two sentences are the route of the
// common RTE example): the list holds the route once however often it comes, a sentence
// that comes again replaces its part, and a route longer than the limit is cut at it.
TEST(Rte, RepeatedRoutesStayBounded) {
  const char* const first =
      "$GPRTE,2,1,c,0,PBRCPK,PBRTO,PTELGR,PPLAND,PYAMBU,PPFAIR,PWARRN,PMORTL,PLISMR*73\r\n";
  const char* const second = "$GPRTE,2,2,c,0,PCRESY,GRYRIE,GCORIO,GWERR,GWESTG,7FED*34\r\n";
  using List = std::vector<std::string>;
  const List route{"PBRCPK", "PBRTO",  "PTELGR", "PPLAND", "PYAMBU", "PPFAIR", "PWARRN", "PMORTL",
                   "PLISMR", "PCRESY", "GRYRIE", "GCORIO", "GWERR",  "GWESTG", "7FED"};

  RTE rte;
  // Plain appending would leave 4000 x 15 = 60000 names here; the list must end up with the 15 of
  // one route, nine from the first sentence and six from the second.
  for (int cycle = 0; cycle < 4000; ++cycle) {
    ASSERT_EQ(rte.Parse(SentenceOf(first)), 1);
    ASSERT_EQ(rte.Parse(SentenceOf(second)), 1);
  }
  EXPECT_EQ(rte.WaypointList, route);
  // A receiver that sends only the second sentence over and over, or its first one twice.
  for (int repeat = 0; repeat < 4000; ++repeat) ASSERT_EQ(rte.Parse(SentenceOf(second)), 1);
  // The second sentence rewrites its own six places after the first nine, so repeating it neither
  // grows the list nor disturbs the first part.
  EXPECT_EQ(rte.WaypointList, route);
  ASSERT_EQ(rte.Parse(SentenceOf(first)), 1);
  ASSERT_EQ(rte.Parse(SentenceOf(first)), 1);
  // The first sentence starts the route over, which drops the six names of the second until that
  // arrives again.
  EXPECT_EQ(rte.WaypointList, List(route.begin(), route.begin() + 9));

  // Through the dispatcher too.
  CNMEA0183 nmea;
  for (int cycle = 0; cycle < 4000; ++cycle) {
    nmea << first;
    ASSERT_EQ(nmea.Parse(), 1);
    nmea << second;
    ASSERT_EQ(nmea.Parse(), 1);
  }
  EXPECT_EQ(nmea.RTEDecoder.WaypointList, route);

  // A route of another identifier starts afresh; one longer than the limit is cut at it,
  // from one sentence or from many.
  std::string huge = "$GPRTE,1,1,c,BIG";
  for (int i = 0; i < 20000; ++i) huge += ",W" + std::to_string(i);
  ASSERT_EQ(rte.Parse(SentenceOf(Checksummed(huge))), 1);
  ASSERT_EQ(rte.WaypointList.size(), RTE::kMaxWaypoints);
  // Names count from W0, so the last one kept is W followed by the limit less one: the start of
  // the route stays and the tail is cut.
  EXPECT_EQ(rte.WaypointList.back(), "W" + std::to_string(RTE::kMaxWaypoints - 1));
  // Two names in each of 3000 sentences make 6000, which must be at least kMaxWaypoints for the
  // size check to hold. Names alternate between A and B, so the B expected at the end also needs
  // an even limit. A1 in front shows that nothing of route BIG is left.
  for (int number = 1; number <= 3000; ++number) {
    ASSERT_EQ(rte.Parse(SentenceOf(Checksummed("$GPRTE,3000," + std::to_string(number) +
                                               ",w,LONG,A" + std::to_string(number) + ",B"))),
              1);
  }
  ASSERT_EQ(rte.WaypointList.size(), RTE::kMaxWaypoints);
  EXPECT_EQ(rte.WaypointList.front(), "A1");
  EXPECT_EQ(rte.WaypointList.back(), "B");
  // Sentence numbers that place nothing: 0, a fraction, beyond the limit, out of range.
  for (const char* number : {"0", "1.5", "100000", "1e999"}) {
    // Such a sentence still decodes with 1; the size check shows that the full list is neither
    // cleared nor extended. 1e999 is beyond what a double can hold, so the number has to be
    // checked before it serves as an index.
    ASSERT_EQ(
        rte.Parse(SentenceOf(Checksummed(std::string("$GPRTE,3000,") + number + ",w,LONG,X"))), 1);
    EXPECT_EQ(rte.WaypointList.size(), RTE::kMaxWaypoints) << number;
  }
}

TEST(NavigationEmpty, KeepsWhatTheDecodersKeep) {
  CNMEA0183 nmea;
  for (const SentenceRow& row : NavigationRows()) {
    // Rows carry no line end, so it is added here. One dispatcher reads them all in order, and a
    // decoder named by two rows ends with the later: APB holds 011 in its three bearings, not the
    // 011, 012 and 013 of its first row.
    nmea << (row.sent + "\r\n").c_str();
    ASSERT_EQ(nmea.Parse(), 1) << row.sent;
  }
  nmea.APBDecoder.Empty();
  nmea.XTEDecoder.Empty();
  nmea.BWCDecoder.Empty();
  nmea.BWRDecoder.Empty();
  nmea.RMBDecoder.Empty();

  const APB& apb = nmea.APBDecoder;
  // For APB, Empty keeps the two status flags, the three bearings and their reference letters, and
  // resets the track error, steer direction, units, destination and arrival flags.
  EXPECT_EQ(apb.BlinkStatus, NMEA_TRUE);
  EXPECT_EQ(apb.CycleLockStatus, NMEA_TRUE);
  EXPECT_DOUBLE_EQ(apb.OriginBearing, 11.0);
  EXPECT_EQ(apb.OriginBearingRef, "M");
  EXPECT_DOUBLE_EQ(apb.PositionBearing, 11.0);
  EXPECT_EQ(apb.PositionBearingRef, "M");
  EXPECT_DOUBLE_EQ(apb.SteerHeading, 11.0);
  EXPECT_EQ(apb.SteerHeadingRef, "M");
  EXPECT_DOUBLE_EQ(apb.TrackErrorSize, 0.0);
  EXPECT_EQ(apb.SteerDirection, LR_UNKNOWN);
  EXPECT_EQ(apb.TrackErrorUnits, "");
  EXPECT_EQ(apb.DestinationID, "");
  EXPECT_EQ(apb.CircleEntered, NMEA_UNKNOWN);
  EXPECT_EQ(apb.PerpendicularCrossed, NMEA_UNKNOWN);

  EXPECT_EQ(nmea.XTEDecoder.BlinkStatus, NMEA_TRUE);
  // False here is the V that the XTE row sent, kept through Empty and not a reset value, which
  // would be NMEA_UNKNOWN.
  EXPECT_EQ(nmea.XTEDecoder.CycleLockStatus, NMEA_FALSE);
  EXPECT_EQ(nmea.XTEDecoder.SteerDirection, LR_UNKNOWN);

  EXPECT_EQ(nmea.BWCDecoder.UtcText, "");
  // Empty clears the time's text but not the decoded time, so the two disagree until the next
  // sentence. The waypoint position stays as well.
  EXPECT_EQ(nmea.BWCDecoder.FixTime.Format("%H%M%S"), "093000");
  EXPECT_EQ(nmea.BWCDecoder.WaypointPosition.Latitude.Hemisphere, NORTH);
  EXPECT_DOUBLE_EQ(nmea.BWRDecoder.Distance, 0.0);
  EXPECT_EQ(nmea.BWRDecoder.WaypointPosition.Longitude.Hemisphere, WEST);

  EXPECT_EQ(nmea.RMBDecoder.DestinationPosition.Latitude.Hemisphere, NORTH);
  EXPECT_EQ(nmea.RMBDecoder.OriginID, "");
  EXPECT_EQ(nmea.RMBDecoder.Status, NMEA_UNKNOWN);
}

TEST(NavigationAssignment, CopiesEveryMemberButNotIdentity) {
  CNMEA0183 nmea;
  nmea << "$GPAPB,A,V,0.10,R,N,V,A,011,M,DEST,012,T,013,M*24\r\n";
  ASSERT_EQ(nmea.Parse(), 1);
  APB apb;
  // Set before the assignment, so that a copied identity would show. Container is compared with
  // nullptr for the same reason: a copied pointer would tie this standalone decoder to the
  // dispatcher.
  apb.TalkerId = "II";
  apb = nmea.APBDecoder;
  EXPECT_EQ(Members(apb), Members(nmea.APBDecoder));
  EXPECT_EQ(apb.TalkerId, "II");
  EXPECT_EQ(apb.Container, nullptr);
}

}  // namespace
}  // namespace tarvo_test
