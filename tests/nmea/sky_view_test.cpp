#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nmea/support/sentence_rows.h"
#include "tarvo/tarvo.h"

namespace tarvo_test {
namespace {

using tarvo::nmea::SatelliteView;
using tarvo::nmea::SkySatellite;
using tarvo::nmea::SkyViewGatherer;

// A view as "talker/signal: number elevation azimuth snr, ..." with "-" for an absent value.
std::string Summary(const SatelliteView& view) {
  const auto value = [](const std::optional<int>& v) {
    return v ? std::to_string(*v) : std::string("-");
  };
  std::string text = view.Talker + "/" + value(view.SignalId) + " " + view.System + ":";
  for (const SkySatellite& satellite : view.Satellites)
    text += " " + std::to_string(satellite.Number) + "," + value(satellite.Elevation) + "," +
            value(satellite.Azimuth) + "," + value(satellite.SignalToNoise);
  return text;
}

// Feeds lines (without CR LF) to the dispatcher; returns, per line, the summary of the view
// it completed or "" when it completed none.
std::vector<std::string> Feed(CNMEA0183& nmea, const std::vector<std::string>& lines) {
  std::vector<std::string> completed;
  for (const std::string& line : lines) {
    nmea << (line + "\r\n").c_str();
    EXPECT_EQ(nmea.Parse(), 1) << line;
    const SatelliteView* view = nmea.LastSkyViewCompleted();
    completed.push_back(view != nullptr ? Summary(*view) : "");
  }
  return completed;
}

std::vector<std::string> Summaries(const CNMEA0183& nmea) {
  std::vector<std::string> views;
  for (const SatelliteView& view : nmea.SkyView()) views.push_back(Summary(view));
  return views;
}

// A cycle of NMEA 4.10 as u-blox F9 receivers send it, one cycle per system and signal: GPS L1
// C/A (signal 1) and L2 CM (5) from the u-blox F9 interface description, GLONASS with 14
// satellites in four messages, Galileo E1 (7) and an empty Galileo E5b (2) view; the GLONASS
// and GPS messages interleaved.
TEST(SkyView, GathersEveryConstellationAndSignalOverACycleOfAnyLength) {
  CNMEA0183 nmea;
  const std::vector<std::string> completed =
      Feed(nmea, {
                     "$GPGSV,3,1,09,09,,,17,10,,,40,12,,,49,13,,,35,1*6F",
                     "$GLGSV,4,1,14,65,12,034,31,66,45,087,38,67,33,146,35,72,05,320,,1*7D",
                     "$GPGSV,3,2,09,15,,,44,17,,,45,19,,,44,24,,,50,1*64",
                     "$GLGSV,4,2,14,73,21,018,29,74,62,065,41,75,40,174,39,76,02,211,,1*70",
                     "$GPGSV,3,3,09,25,,,40,1*6E",
                     "$GLGSV,4,3,14,80,17,263,27,81,54,301,44,82,28,352,33,83,09,040,,1*7E",
                     "$GLGSV,4,4,14,84,70,122,45,85,36,199,40,1*7B",
                     "$GPGSV,1,1,03,12,,,42,24,,,47,32,,,37,5*66",
                     "$GAGSV,2,1,05,02,24,283,36,07,63,061,44,08,15,153,31,13,41,221,40,7*73",
                     "$GAGSV,2,2,05,30,07,330,,7*42",
                     "$GAGSV,1,1,00,2*76",
                 });
  const std::string gps_l1 =
      "GP/1 GPS: 9,-,-,17 10,-,-,40 12,-,-,49 13,-,-,35 15,-,-,44 17,-,-,45 19,-,-,44 "
      "24,-,-,50 25,-,-,40";
  const std::string glonass =
      "GL/1 GLONASS: 65,12,34,31 66,45,87,38 67,33,146,35 72,5,320,- 73,21,18,29 74,62,65,41 "
      "75,40,174,39 76,2,211,- 80,17,263,27 81,54,301,44 82,28,352,33 83,9,40,- 84,70,122,45 "
      "85,36,199,40";
  const std::string gps_l2 = "GP/5 GPS: 12,-,-,42 24,-,-,47 32,-,-,37";
  const std::string galileo_e1 =
      "GA/7 Galileo: 2,24,283,36 7,63,61,44 8,15,153,31 13,41,221,40 30,7,330,-";
  const std::string galileo_e5b = "GA/2 Galileo:";
  EXPECT_EQ(completed, (std::vector<std::string>{"", "", "", "", gps_l1, "", glonass, gps_l2, "",
                                                 galileo_e1, galileo_e5b}));
  EXPECT_EQ(Summaries(nmea),
            (std::vector<std::string>{galileo_e5b, galileo_e1, glonass, gps_l1, gps_l2}));

  // Every satellite carries its system and signal; the signal id is never a satellite.
  ASSERT_EQ(nmea.SkyView().size(), 5u);
  const SatelliteView& view = nmea.SkyView()[2];
  EXPECT_EQ(view.SatellitesInView, 14);
  ASSERT_EQ(view.Satellites.size(), 14u);
  EXPECT_EQ(view.Satellites[13].System, "GLONASS");
  EXPECT_EQ(view.Satellites[13].SignalId, 1);
  EXPECT_EQ(nmea.GSVDecoder.SignalId, 2);
  EXPECT_EQ(nmea.GSVDecoder.Satellites[0].Number, 0);

  // A sentence of another type completes nothing.
  Feed(nmea, {"$GPGSA,A,3,23,29,07,08,09,18,26,28,,,,,1.94,1.18,1.54*0D"});
  EXPECT_EQ(nmea.LastSkyViewCompleted(), nullptr);
}

// Cycles that stop short leave no satellites behind, and never touch the complete view of
// another talker or signal.
TEST(SkyView, CycleThatStopsShortLeavesNothingBehind) {
  const std::string galileo =
      "$GAGSV,2,1,05,02,24,283,36,07,63,061,44,08,15,153,31,13,41,221,40,7*73";
  const struct {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> views;
  } cases[] = {
      {"a message number skips",
       {"$GPGSV,3,1,09,09,,,17,10,,,40,12,,,49,13,,,35,1*6F", "$GPGSV,3,3,09,25,,,40,1*6E"},
       {}},
      {"a new cycle starts before the last one ends",
       {"$GPGSV,3,1,09,09,,,17,10,,,40,12,,,49,13,,,35,1*6F",
        "$GPGSV,3,2,09,15,,,44,17,,,45,19,,,44,24,,,50,1*64",
        "$GPGSV,1,1,03,12,,,42,24,,,47,32,,,37,5*66",
        "$GPGSV,3,1,09,09,,,17,10,,,40,12,,,49,13,,,35,1*6F", "$GPGSV,3,3,09,25,,,40,1*6E"},
       {"GP/5 GPS: 12,-,-,42 24,-,-,47 32,-,-,37"}},
      {"the message count changes within a cycle",
       {"$GPGSV,3,1,09,09,,,17,10,,,40,12,,,49,13,,,35,1*6F",
        Checksummed("$GPGSV,2,2,09,15,,,44,17,,,45,19,,,44,24,,,50,1")},
       {}},
      {"another talker's cycle runs between, then a cycle is cut short",
       {"$GPGSV,1,1,03,12,,,42,24,,,47,32,,,37,5*66", galileo, "$GAGSV,2,2,05,30,07,330,,7*42",
        "$GPGSV,1,1,03,12,,,42,24,,,47,32,,,37,5*66", galileo, galileo},
       {"GA/7 Galileo: 2,24,283,36 7,63,61,44 8,15,153,31 13,41,221,40 30,7,330,-",
        "GP/5 GPS: 12,-,-,42 24,-,-,47 32,-,-,37"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CNMEA0183 nmea;
    std::vector<std::string> lines = c.lines;
    for (std::string& line : lines)
      if (line.size() > 2 && line.substr(line.size() - 2) == "\r\n") line.resize(line.size() - 2);
    Feed(nmea, lines);
    EXPECT_EQ(Summaries(nmea), c.views);
  }

  // A complete cycle after an interrupted one holds only its own satellites.
  CNMEA0183 nmea;
  Feed(nmea, {"$GPGSV,3,1,09,09,,,17,10,,,40,12,,,49,13,,,35,1*6F",
              "$GPGSV,3,2,09,15,,,44,17,,,45,19,,,44,24,,,50,1*64",
              "$GPGSV,3,1,09,09,,,17,10,,,40,12,,,49,13,,,35,1*6F",
              "$GPGSV,3,2,09,15,,,44,17,,,45,19,,,44,24,,,50,1*64", "$GPGSV,3,3,09,25,,,40,1*6E"});
  ASSERT_EQ(nmea.SkyView().size(), 1u);
  EXPECT_EQ(nmea.SkyView()[0].Satellites.size(), 9u);
}

// Whatever the messages say, the gatherer holds at most so many satellites and views, and
// message numbers out of range or fields that are no numbers give a defined answer.
TEST(SkyView, MemoryIsBoundedAndBadNumbersAreRefused) {
  GSV gsv;
  SkyViewGatherer gatherer;
  const auto take = [&](const std::string& body) {
    CSENTENCE sentence;
    sentence = Checksummed(body);
    EXPECT_EQ(gsv.Parse(sentence), 1) << body;
    return gatherer.Take(gsv, sentence.WithoutTrailer());
  };

  const SatelliteView* view = nullptr;
  for (int message = 1; message <= 100; ++message) {
    std::string body = "$GPGSV,100," + std::to_string(message) + ",400";
    for (int group = 0; group < 4; ++group) body += ",1,2,3,4";
    view = take(body);
  }
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Satellites.size(), SkyViewGatherer::kMaxSatellitesPerView);

  for (int talker = 0; talker < 100; ++talker)
    take("$X" + std::to_string(talker) + "GSV,1,1,01,07,10,20,30");
  EXPECT_EQ(gatherer.Views().size(), SkyViewGatherer::kMaxViews);

  // A long stream of one talker completes cycle after cycle, however many came before.
  gatherer.Clear();
  for (int cycle = 0; cycle < 3 * static_cast<int>(SkyViewGatherer::kMaxViews); ++cycle) {
    take("$GPGSV,2,1,05,01,10,20,30,02,10,20,30,03,10,20,30,04,10,20,30");
    ASSERT_NE(take("$GPGSV,2,2,05,05," + std::to_string(cycle % 90) + ",20,30"), nullptr)
        << "cycle " << cycle;
  }

  gatherer.Clear();
  for (const char* body : {"$GPGSV,0,0,01,07,10,20,30", "$GPGSV,1,2,01,07,10,20,30",
                           "$GPGSV,-1,-1,01,07,10,20,30", "$GPGSV,2147483647,2,01,07,10,20,30"}) {
    EXPECT_EQ(take(body), nullptr) << body;
  }
  EXPECT_TRUE(gatherer.Views().empty());
  // A group without a satellite number is left out; other values that are no whole numbers
  // are absent.
  view = take("$GPGSV,1,1,02,x7,10,20,30,07,1.5,,x");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Summary(*view), "GP/- GPS: 7,-,-,-");
}

}  // namespace
}  // namespace tarvo_test
