#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <fstream>
#include <future>
#include <locale>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/support/finished_program.h"
#include "tools/support/running_simulator.h"
#include "tools/support/temp_folder_test.h"
#include "tools/tarvo/sky.h"
#include "tools/tarvo/sky_plot_svg.h"

namespace {

using test_support::Finished;
using test_support::RunToEnd;

const std::string kModernLog = TARVO_SOURCE_DIR "/data/modern_receivers.nmea";
const std::string kSurveyLog = TARVO_SOURCE_DIR "/data/survey_point.nmea";
const std::string kWalkLog = TARVO_SOURCE_DIR "/data/sky_walk.nmea";
const std::string kPicture = TARVO_SOURCE_DIR "/docs/pictures/sky.svg";

std::string FileContent(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// The element of one satellite's mark: its group and shape, up to the end of the shape.
std::string MarkOf(const std::string& svg, const std::string& system, int number) {
  const std::regex mark("<g class=\"satellite (used|unused)\" data-system=\"" + system +
                        "\" data-number=\"" + std::to_string(number) + "\">[^>]*>");
  std::smatch found;
  return std::regex_search(svg, found, mark) ? found.str() : "";
}

class SkyTest : public test_support::TempFolderTest {
 protected:
  // Draws with the tool; checks the SVG parses (xmllint) and renders (rsvg-convert) to a PNG
  // that is one; returns the SVG.
  std::string DrawAndRender(std::vector<std::string> arguments, const std::string& input = "") {
    const std::string svg = folder_ + "/sky.svg";
    const std::string png = folder_ + "/sky.png";
    arguments.insert(arguments.begin(), {TARVO_TOOL, "sky"});
    arguments.insert(arguments.end(), {"--output", svg});
    const Finished drawn = RunToEnd(arguments, input);
    EXPECT_EQ(drawn.status, 0) << drawn.err;
    const Finished parsed = RunToEnd({"/usr/bin/xmllint", "--noout", svg});
    EXPECT_EQ(parsed.status, 0) << parsed.err;
    const Finished rendered = RunToEnd({"/usr/bin/rsvg-convert", "-o", png, svg});
    EXPECT_EQ(rendered.status, 0) << rendered.err;
    const std::string picture = FileContent(png);
    EXPECT_GT(picture.size(), 1000u);
    EXPECT_EQ(picture.substr(0, 8), "\x89PNG\r\n\x1a\n");
    return FileContent(svg);
  }
};

// Satellites of several systems: used ones (in GSA) filled, others hollow, each with its
// number; a Galileo satellite is not used for sharing its number with a used GPS one.
TEST_F(SkyTest, MarksShowSystemSignalAndUse) {
  const std::string svg = DrawAndRender({kModernLog});
  struct Case {
    const char* system;
    int number;
    bool used;
    const char* fill;
  } cases[] = {
      {"GPS", 5, true, "<circle"},       {"GPS", 18, true, "<circle"},
      {"GLONASS", 76, true, "<polygon"}, {"Galileo", 5, false, "<polygon"},
      {"Galileo", 3, false, "<polygon"},
  };
  for (const Case& c : cases) {
    const std::string mark = MarkOf(svg, c.system, c.number);
    ASSERT_FALSE(mark.empty()) << c.system << " " << c.number;
    EXPECT_NE(mark.find(c.used ? "class=\"satellite used\"" : "class=\"satellite unused\""),
              std::string::npos)
        << mark;
    EXPECT_NE(mark.find(c.fill), std::string::npos) << mark;
    EXPECT_EQ(mark.find("fill=\"none\"") == std::string::npos, c.used) << mark;
  }
  // GPS 5 at 47 dB-Hz in the 40s colour; GPS 18 at 31 in the 30s.
  EXPECT_NE(MarkOf(svg, "GPS", 5).find("fill=\"#66bd63\""), std::string::npos);
  EXPECT_NE(MarkOf(svg, "GPS", 18).find("fill=\"#d9b100\""), std::string::npos);
  for (const char* number : {">5<", ">18<", ">77<", ">3<"})
    EXPECT_NE(svg.find(number), std::string::npos) << number;
  EXPECT_NE(svg.find("15 satellites in view, 12 used"), std::string::npos);
  EXPECT_EQ(svg.find("<polyline"), std::string::npos);
}

// The same sky from standard input; satellites without a signal are grey.
TEST_F(SkyTest, StandardInputAndUntrackedSatellites) {
  const std::string svg = DrawAndRender({"-"}, kSurveyLog);
  EXPECT_NE(svg.find("standard input"), std::string::npos);
  const std::string untracked = MarkOf(svg, "GPS", 30);
  EXPECT_NE(untracked.find("stroke=\"#9e9e9e\""), std::string::npos) << untracked;
  EXPECT_NE(MarkOf(svg, "GPS", 2).find("class=\"satellite used\""), std::string::npos);
  EXPECT_NE(MarkOf(svg, "GPS", 31).find("class=\"satellite unused\""), std::string::npos);
}

// With --track, a polyline per pass of a moving satellite, ending where its mark is.
TEST_F(SkyTest, TracksEndAtTheirSatellites) {
  const std::string svg = DrawAndRender({kWalkLog, "--track"});
  const std::regex polyline(
      "<polyline class=\"track\" data-system=\"GPS\" data-number=\"8\" points=\"([^\"]*)\"");
  std::string last_points;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline);
       it != std::sregex_iterator(); ++it)
    last_points = (*it)[1].str();
  ASSERT_FALSE(last_points.empty()) << "no track of GPS 8";
  const std::string end = last_points.substr(last_points.rfind(' ') + 1);
  const std::string mark = MarkOf(svg, "GPS", 8);
  const std::string centre = end.substr(0, end.find(','));
  EXPECT_NE(mark.find("cx=\"" + centre + "\""), std::string::npos) << mark << " vs " << end;
  EXPECT_NE(mark.find("cy=\"" + end.substr(end.find(',') + 1) + "\""), std::string::npos)
      << mark << " vs " << end;
}

// The README's picture is what the tool draws of data/sky_walk.nmea.
TEST_F(SkyTest, ReadmePictureIsWhatTheToolDraws) {
  const std::string svg = DrawAndRender({kWalkLog, "--track"});
  EXPECT_TRUE(svg == FileContent(kPicture))
      << "docs/pictures/sky.svg differs from what the tool draws; refresh it with\n"
         "  build/dev/tools/tarvo sky data/sky_walk.nmea --track --output docs/pictures/sky.svg";
}

// Any title makes a well-formed document, and numbers are the same under a decimal comma.
TEST_F(SkyTest, TextIsEscapedAndNumbersIgnoreTheLocale) {
  tarvo::tool::SkyPlotContent content;
  content.title = "a<b & \"c\" 'd' \x01 \xff caf\xc3\xa9";
  content.satellites = {{"GPS", 7, 45, 123, 41, true},
                        {"Galileo", 11, 12, 300, std::nullopt, false}};
  content.paths = {{"GPS", 7, {{40, 120}, {45, 123}}}};
  std::ostringstream in_c;
  tarvo::tool::WriteSkyPlotSvg(in_c, content);

  const std::string svg = Write("escaped.svg", in_c.str());
  const Finished parsed = RunToEnd({"/usr/bin/xmllint", "--noout", svg});
  EXPECT_EQ(parsed.status, 0) << parsed.err;
  EXPECT_NE(in_c.str().find("a&lt;b &amp; &quot;c&quot; &apos;d&apos; ? ? caf\xc3\xa9"),
            std::string::npos);

  // Both the C library's locale and the C++ global one, as an application may set them.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  const std::locale saved_global = std::locale::global(std::locale("de_DE.UTF-8"));
  std::ostringstream in_german;
  tarvo::tool::WriteSkyPlotSvg(in_german, content);
  std::locale::global(saved_global);
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(in_german.str(), in_c.str());
}

// Live from the receiver's port: the sky it reported when stopped.
TEST_F(SkyTest, DrawsTheSkyOfAPort) {
  test_support::RunningSimulator running(0);
  ASSERT_TRUE(running.Opened());
  tarvo::tool::SkySettings settings;
  settings.port.device = running.simulator.DevicePath();
  settings.output = folder_ + "/live.svg";
  std::atomic<bool> stop{false};
  std::ostringstream out, err;
  auto drawn =
      std::async(std::launch::async, [&] { return tarvo::tool::RunSky(settings, out, err, stop); });
  // Fixes sent while the port opens: 2 s of them leaves several after it is open.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (running.simulator.FixesSent() < 20 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  stop = true;
  ASSERT_EQ(drawn.wait_for(std::chrono::seconds(60)), std::future_status::ready);
  EXPECT_EQ(drawn.get(), 0) << err.str();
  const std::string svg = FileContent(settings.output);
  EXPECT_NE(svg.find("class=\"satellite used\""), std::string::npos) << svg;
  EXPECT_NE(svg.find(settings.port.device), std::string::npos);
}

// A log and a port at once, or neither, is refused; an output that cannot be written fails.
TEST_F(SkyTest, Refusals) {
  EXPECT_EQ(RunToEnd({TARVO_TOOL, "sky", "--output", folder_ + "/a.svg"}).status, 2);
  EXPECT_EQ(
      RunToEnd({TARVO_TOOL, "sky", kModernLog, "--port", "/dev/null", "-o", folder_ + "/a.svg"})
          .status,
      2);
  const Finished unwritable =
      RunToEnd({TARVO_TOOL, "sky", kModernLog, "-o", folder_ + "/no/such/folder.svg"});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_NE(unwritable.err.find("cannot write"), std::string::npos) << unwritable.err;
}

}  // namespace
