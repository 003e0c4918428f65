#include "tarvo/nmea/sentences/gsv.h"

#include <algorithm>

using namespace tarvo::nmea;

namespace {

// The records that message `message` carries, clipped to the thirteen there are.
struct GroupRange {
  std::size_t first = 0;
  std::size_t end = 0;
};

GroupRange RecordsOfMessage(int message, std::size_t record_count) {
  if (message < 1) return {};
  const long first = static_cast<long>(message - 1) * GSV::kGroupsPerMessage;
  if (first >= static_cast<long>(record_count)) return {};
  const std::size_t begin = static_cast<std::size_t>(first);
  return {begin, std::min(begin + GSV::kGroupsPerMessage, record_count)};
}

// The satellite groups (fields 4-7, 8-11, 12-15, 16-19) go to the records their message
// number places them in; the records' own table reads and writes each group.
FieldSpec<GSV> SatelliteGroups() {
  FieldSpec<GSV> row = RecordArrayField(&GSV::Satellites, 4, "Satellites");
  row.parse = [](GSV& gsv, const CSENTENCE& sentence, int) {
    if (gsv.MessageNumber == 1)
      for (auto& record : gsv.Satellites) record.Empty();
    const GroupRange range = RecordsOfMessage(gsv.MessageNumber, gsv.Satellites.size());
    int field = 4;
    for (std::size_t i = range.first; i < range.end; ++i) {
      gsv.Satellites[i].Parse(field, sentence);
      field += SATELLITE_INFO::kFieldCount;
    }
  };
  row.write = [](const GSV& gsv, CSENTENCE& sentence) {
    GroupRange range = RecordsOfMessage(gsv.MessageNumber, gsv.Satellites.size());
    // The last message of a cycle carries fewer groups: absent groups are not written.
    while (range.end > range.first && gsv.Satellites[range.end - 1].IsEmpty()) --range.end;
    for (std::size_t i = range.first; i < range.end; ++i) gsv.Satellites[i].Write(sentence);
  };
  return row;
}

}  // namespace

GSV::GSV() : TableDecoder("GSV") {
  Empty();
}

const FieldTable<GSV>& GSV::Fields() {
  static const FieldTable<GSV> table{
      IntegerField(&GSV::NumberOfMessages, 1, "NumberOfMessages"),
      IntegerField(&GSV::MessageNumber, 2, "MessageNumber"),
      IntegerField(&GSV::SatellitesInView, 3, "SatellitesInView"),
      SatelliteGroups(),
  };
  return table;
}
