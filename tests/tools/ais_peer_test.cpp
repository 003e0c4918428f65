#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/tarvo/sentence_report.h"

// The AIS decoding of `tarvo decode --json` against gpsd's gpsdecode on recorded traffic
// (data/ais/real_traffic.nmea). Both read the same lines in the same order, so the messages of
// the compared types pair up by their place in the sequence.

namespace {

using Json = nlohmann::json;
using tarvo::tool::ReportOptions;
using tarvo::tool::SentenceReporter;

const char* const kTraffic = TARVO_SOURCE_DIR "/data/ais/real_traffic.nmea";
const char* const kGpsdecode = "/usr/bin/gpsdecode";

// The message types with positions or names that both decoders give.
const std::set<int> kComparedTypes = {1, 2, 3, 4, 5, 9, 18, 19, 21, 24, 27};

struct Message {
  int type = 0;
  int part = -1;  // type 24: 0 for part A, 1 for part B
  long long mmsi = 0;
  Json fields;
};

std::string Describe(const Message& message) {
  std::string text = "type " + std::to_string(message.type);
  if (message.part >= 0) text += message.part == 0 ? "A" : "B";
  return text + " mmsi " + std::to_string(message.mmsi);
}

bool Compared(const Json& object) {
  return object.is_object() && object.contains("type") && object["type"].is_number_integer() &&
         kComparedTypes.count(object["type"].get<int>()) && object.contains("mmsi") &&
         object["mmsi"].is_number_integer();
}

// gpsdecode --split24 gives one object per type 24 message: "part" is "A" or "B", and a part B
// that follows its part A comes without "part", carrying the part A's name as well.
std::vector<Message> GpsdecodeMessages() {
  const std::string command = std::string(kGpsdecode) + " --split24 < '" + kTraffic + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string output;
  char buffer[4096];
  while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
    output.append(buffer, got);
  pclose(pipe);

  std::vector<Message> messages;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const Json object = Json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object() || object.value("class", "") != "AIS" || !Compared(object)) continue;
    Message message{object["type"], -1, object["mmsi"], object};
    if (message.type == 24) message.part = object.value("part", "B") == "A" ? 0 : 1;
    messages.push_back(message);
  }
  return messages;
}

std::vector<Message> TarvoMessages() {
  std::ifstream traffic(kTraffic);
  std::ostringstream out;
  SentenceReporter reporter(out, ReportOptions{.json = true});
  for (std::string line; std::getline(traffic, line);) reporter.Line(line);

  std::vector<Message> messages;
  std::istringstream printed(out.str());
  for (std::string line; std::getline(printed, line);) {
    const Json object = Json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object() || !object.contains("ais") || !Compared(object["ais"])) continue;
    const Json& ais = object["ais"];
    Message message{ais["type"], -1, ais["mmsi"], ais};
    if (message.type == 24) message.part = ais.value("partno", -1);
    messages.push_back(message);
  }
  return messages;
}

std::string Shown(const Json& fields, const char* key) {
  return fields.contains(key) ? fields[key].dump() : "(absent)";
}

bool IsNull(const Json& fields, const char* key) {
  return !fields.contains(key) || fields[key].is_null();
}

// gpsd shows a position that is not available as 91/181 (or leaves it out); ours gives null
// for any coordinate outside the globe.
bool GpsdPositionAvailable(const Json& gpsd) {
  if (!gpsd.contains("lat") || !gpsd.contains("lon")) return false;
  if (!gpsd["lat"].is_number() || !gpsd["lon"].is_number()) return false;
  return std::fabs(gpsd["lat"].get<double>()) <= 90 && std::fabs(gpsd["lon"].get<double>()) <= 180;
}

// The first difference of a pair, or empty when they agree.
std::string Difference(const Message& gpsd, const Message& ours) {
  if (gpsd.part != ours.part) return "part differs";
  const Json& theirs = gpsd.fields;
  const Json& mine = ours.fields;
  if (theirs.contains("lat") || theirs.contains("lon")) {
    if (!GpsdPositionAvailable(theirs)) {
      if (!IsNull(mine, "lat") || !IsNull(mine, "lon"))
        return "position: gpsd not available, ours " + Shown(mine, "lat") + " " +
               Shown(mine, "lon");
    } else {
      // gpsd prints six decimals; the long-range message's tenth of a minute it prints with one.
      const double tolerance = gpsd.type == 27 ? 0.05 + 1e-9 : 1e-6;
      for (const char* key : {"lat", "lon"}) {
        if (!mine.contains(key) || !mine[key].is_number() ||
            std::fabs(mine[key].get<double>() - theirs[key].get<double>()) > tolerance)
          return std::string(key) + ": gpsd " + Shown(theirs, key) + ", ours " + Shown(mine, key);
      }
    }
  }
  for (const char* key : {"shipname", "callsign", "destination", "name"}) {
    if (!theirs.contains(key)) continue;
    // A joined part B has the part A's name from gpsd; ours gives each part by itself.
    if (gpsd.type == 24 && gpsd.part == 1 && std::string(key) == "shipname") continue;
    const std::string expected = theirs[key].get<std::string>();
    const bool same = mine.contains(key) && mine[key].is_string()
                          ? mine[key].get<std::string>() == expected
                          : expected.empty() && IsNull(mine, key);
    if (!same)
      return std::string(key) + ": gpsd " + Shown(theirs, key) + ", ours " + Shown(mine, key);
  }
  return "";
}

struct Tally {
  int gpsd = 0;
  int ours = 0;
  int compared = 0;
  int agreed = 0;
};

bool SameMessage(const Message& a, const Message& b) {
  return a.type == b.type && a.mmsi == b.mmsi && a.part == b.part;
}

TEST(AisPeer, GpsdecodeReadsTheRecordedTraffic) {
  if (!std::filesystem::exists(kGpsdecode))
    GTEST_SKIP() << kGpsdecode << " is missing (Debian package gpsd-clients)";
  std::map<int, int> per_type;
  for (const Message& message : GpsdecodeMessages()) ++per_type[message.type];
  std::cout << "gpsdecode messages per type:";
  for (const auto& [type, count] : per_type) std::cout << " " << type << ":" << count;
  std::cout << "\n";
  for (int type : kComparedTypes) EXPECT_GT(per_type[type], 0) << "no message of type " << type;
}

TEST(AisPeer, DecodingAgreesWithGpsdecode) {
  if (!std::filesystem::exists(kGpsdecode))
    GTEST_SKIP() << kGpsdecode << " is missing (Debian package gpsd-clients)";
  const std::vector<Message> gpsd = GpsdecodeMessages();
  const std::vector<Message> ours = TarvoMessages();
  ASSERT_FALSE(gpsd.empty());
  ASSERT_FALSE(ours.empty()) << "no \"ais\" object in the decoding of " << kTraffic;

  std::map<int, Tally> tallies;
  for (const Message& message : gpsd) ++tallies[message.type].gpsd;
  for (const Message& message : ours) ++tallies[message.type].ours;
  std::vector<std::string> disagreements;
  const auto disagree = [&](const std::string& text) { disagreements.push_back(text); };
  const auto only = [&](const char* side, std::size_t index, const Message& message) {
    disagree("only " + std::string(side) + " has message " + std::to_string(index + 1) + ": " +
             Describe(message));
  };

  // In order; a message only one side gives is reported and passed over, looking a few
  // messages ahead for the next pair.
  constexpr std::size_t kLookAhead = 8;
  std::size_t g = 0;
  std::size_t o = 0;
  while (g < gpsd.size() && o < ours.size()) {
    if (!SameMessage(gpsd[g], ours[o])) {
      std::size_t skip = 1;
      for (; skip <= kLookAhead; ++skip) {
        if (g + skip < gpsd.size() && SameMessage(gpsd[g + skip], ours[o])) {
          for (std::size_t k = g; k < g + skip; ++k) only("gpsd", k, gpsd[k]);
          g += skip;
          break;
        }
        if (o + skip < ours.size() && SameMessage(gpsd[g], ours[o + skip])) {
          for (std::size_t k = o; k < o + skip; ++k) only("ours", k, ours[k]);
          o += skip;
          break;
        }
      }
      if (skip > kLookAhead) {
        // No pair near: the two are counted as different messages and both passed over.
        disagree("gpsd message " + std::to_string(g + 1) + " (" + Describe(gpsd[g]) +
                 ") against ours " + std::to_string(o + 1) + " (" + Describe(ours[o]) + ")");
        ++g;
        ++o;
        continue;
      }
    }
    Tally& tally = tallies[gpsd[g].type];
    ++tally.compared;
    const std::string difference = Difference(gpsd[g], ours[o]);
    if (difference.empty())
      ++tally.agreed;
    else
      disagree(Describe(gpsd[g]) + ": " + difference);
    ++g;
    ++o;
  }
  for (; g < gpsd.size(); ++g) only("gpsd", g, gpsd[g]);
  for (; o < ours.size(); ++o) only("ours", o, ours[o]);

  std::ostringstream figures;
  for (const auto& [type, tally] : tallies) {
    figures << "type " << type << ": gpsd " << tally.gpsd << ", ours " << tally.ours
            << ", compared " << tally.compared << ", agreed " << tally.agreed << "\n";
    RecordProperty("type_" + std::to_string(type), std::to_string(tally.agreed) + "/" +
                                                       std::to_string(tally.compared) +
                                                       " agreed of " + std::to_string(tally.gpsd));
  }
  std::cout << figures.str();

  std::ostringstream first;
  for (std::size_t i = 0; i < disagreements.size() && i < 20; ++i)
    first << "  " << disagreements[i] << "\n";
  EXPECT_TRUE(disagreements.empty()) << disagreements.size() << " disagreements; the first:\n"
                                     << first.str();
}

}  // namespace
