#include "tarvo/nmea/sentences/rte.h"

#include <algorithm>

using namespace tarvo::nmea;

// Gathers the waypoints of a route's sentences into RTE::WaypointList.
struct RouteGathering {
  static FieldSpec<RTE> Row();
  static void Gather(RTE& rte, const CSENTENCE& sentence);
  static void Forget(RTE& rte);
};

namespace {

// The fields from the fifth data field on, split in one pass over the text; at most
// `limit` of them.
std::vector<std::string> WaypointFields(const std::string& text, std::size_t limit) {
  std::vector<std::string> waypoints;
  std::size_t index = 0;
  for (int commas = 0; index < text.size() && commas < 5; ++index)
    if (text[index] == ',') ++commas;
  if (index == 0 || index > text.size() || text[index - 1] != ',') return waypoints;
  while (waypoints.size() < limit) {
    const std::size_t end = std::min(text.find(',', index), text.size());
    waypoints.push_back(text.substr(index, end - index));
    if (end >= text.size()) break;
    index = end + 1;
  }
  return waypoints;
}

}  // namespace

void RouteGathering::Gather(RTE& rte, const CSENTENCE& sentence) {
  const std::string key = sentence.Field(1) + "," + sentence.Field(3) + "," + rte.RouteID;
  if (rte.SentenceNumber == 1.0 || key != rte.route_key_) {
    rte.parts_.clear();
    rte.route_key_ = key;
  }
  const double number = rte.SentenceNumber;
  if (number >= 1.0 && number <= static_cast<double>(RTE::kMaxWaypoints) &&
      number == static_cast<double>(static_cast<int>(number))) {
    rte.parts_[static_cast<int>(number)] = WaypointFields(sentence.Text, RTE::kMaxWaypoints);
  }
  // The list in sentence order, to the limit. Parts are cut to what the list takes of them,
  // so what is kept stays within the limit too.
  rte.WaypointList.clear();
  for (auto& part : rte.parts_) {
    std::vector<std::string>& waypoints = part.second;
    const std::size_t room = RTE::kMaxWaypoints - rte.WaypointList.size();
    if (waypoints.size() > room) waypoints.resize(room);
    rte.WaypointList.insert(rte.WaypointList.end(), waypoints.begin(), waypoints.end());
  }
}

void RouteGathering::Forget(RTE& rte) {
  rte.WaypointList.clear();
  rte.parts_.clear();
  rte.route_key_.clear();
}

FieldSpec<RTE> RouteGathering::Row() {
  FieldSpec<RTE> row;
  row.name = "WaypointList";
  row.parse = [](RTE& rte, const CSENTENCE& sentence, int) { Gather(rte, sentence); };
  row.empty = Forget;
  row.visit = [](const RTE& rte, MemberVisitor& visitor) {
    visitor.BeginArray("WaypointList");
    for (const std::string& waypoint : rte.WaypointList) visitor.Text(nullptr, waypoint);
    visitor.EndArray();
  };
  return row;
}

RTE::RTE() : TableDecoder("RTE", ChecksumGuard::kNone) {
  Empty();
}

const FieldTable<RTE>& RTE::Fields() {
  static const FieldTable<RTE> table{
      DoubleField(&RTE::SentenceCount, 1, "SentenceCount"),
      DoubleField(&RTE::SentenceNumber, 2, "SentenceNumber"),
      MappedLetterField(&RTE::RouteKind, 3, "RouteKind", {{"c", 1}, {"w", 2}}),
      TextField(&RTE::RouteID, 4, "RouteID"),
      RouteGathering::Row(),
  };
  return table;
}
