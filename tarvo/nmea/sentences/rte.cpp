#include "tarvo/nmea/sentences/rte.h"

using namespace tarvo::nmea;

namespace {

// Fields 5 to the last data field, one waypoint each, added to the list; sentence number 1
// empties it first.
FieldSpec<RTE> Waypoints() {
  FieldSpec<RTE> row;
  row.name = "WaypointList";
  row.parse = [](RTE& rte, const CSENTENCE& sentence, int) {
    if (rte.SentenceNumber == 1.0) rte.WaypointList.clear();
    const int last = sentence.GetNumberOfDataFields();
    for (int field = 5; field <= last; ++field) rte.WaypointList.push_back(sentence.Field(field));
  };
  row.empty = [](RTE& rte) { rte.WaypointList.clear(); };
  row.visit = [](const RTE& rte, MemberVisitor& visitor) {
    visitor.BeginArray("WaypointList");
    for (const std::string& waypoint : rte.WaypointList) visitor.Text(nullptr, waypoint);
    visitor.EndArray();
  };
  return row;
}

}  // namespace

RTE::RTE() : TableDecoder("RTE", ChecksumGuard::kNone) {
  Empty();
}

const FieldTable<RTE>& RTE::Fields() {
  static const FieldTable<RTE> table{
      DoubleField(&RTE::SentenceCount, 1, "SentenceCount"),
      DoubleField(&RTE::SentenceNumber, 2, "SentenceNumber"),
      MappedLetterField(&RTE::RouteKind, 3, "RouteKind", {{"c", 1}, {"w", 2}}),
      TextField(&RTE::RouteID, 4, "RouteID"),
      Waypoints(),
  };
  return table;
}
