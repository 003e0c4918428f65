#include "tarvo/nmea/sentences/gsv.h"

#include <algorithm>

#include "tarvo/nmea/core/hex.h"
#include "tarvo/nmea/core/value_words.h"
#include "tarvo/platform/format.h"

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
    // A signal id is never read as a satellite: groups from its field on read as empty fields
    // do, absent, whatever stands in them.
    static const CSENTENCE no_fields;
    const std::size_t carried =
        GSV::HasSignalId(sentence) ? static_cast<std::size_t>(GSV::GroupsCarried(sentence)) : 4;
    int field = 4;
    for (std::size_t i = range.first; i < range.end; ++i) {
      gsv.Satellites[i].Parse(field, i - range.first < carried ? sentence : no_fields);
      field += SATELLITE_INFO::kFieldCount;
    }
  };
  row.write = [](const GSV& gsv, CSENTENCE& sentence) {
    GroupRange range = RecordsOfMessage(gsv.MessageNumber, gsv.Satellites.size());
    // The last message of a cycle carries fewer groups: absent groups are not written.
    while (range.end > range.first && gsv.Satellites[range.end - 1].IsEmpty()) --range.end;
    for (std::size_t i = range.first; i < range.end; ++i) gsv.Satellites[i].Write(sentence);
  };
  // A visitor that leaves out unread records gets only the satellites this message carried:
  // the records still hold those of the cycle's earlier messages, and a group of empty fields
  // carries none. Any other visitor walks all thirteen.
  row.visit = [](const GSV& gsv, MemberVisitor& visitor) {
    visitor.BeginArray("Satellites");
    const bool all = visitor.WalksUnreadRecords();
    const GroupRange range = all ? GroupRange{0, gsv.Satellites.size()}
                                 : RecordsOfMessage(gsv.MessageNumber, gsv.Satellites.size());
    for (std::size_t i = range.first; i < range.end; ++i) {
      const SATELLITE_INFO& record = gsv.Satellites[i];
      bool carried = all;
      for (int field = 0; field < SATELLITE_INFO::kFieldCount && !carried; ++field)
        carried = record.IsFieldPresent(field) != 0;
      if (carried) RecordCodec<SATELLITE_INFO::kFieldCount>{}.Visit(visitor, nullptr, record);
    }
    visitor.EndArray();
  };
  return row;
}

// The signal id after the last group, when the field count says there is one; written in
// hexadecimal after the groups, and only when present. Its field moves with the group count,
// so the row names none, and the member says itself whether it is absent.
FieldSpec<GSV> SignalIdAfterGroups() {
  FieldSpec<GSV> row = OptionalField(&GSV::SignalId, 0, "SignalId");
  row.field = -1;
  row.holds_empty = nullptr;
  row.parse = [](GSV& gsv, const CSENTENCE& sentence, int) {
    gsv.SignalId.reset();
    const std::string& field = sentence.Field(sentence.GetNumberOfDataFields());
    if (GSV::HasSignalId(sentence) && !IsHexOutOfRange(field))
      gsv.SignalId = static_cast<int>(HexValue(field.c_str()));
  };
  row.write = [](const GSV& gsv, CSENTENCE& sentence) {
    if (gsv.SignalId) sentence += platform::Format("%X", static_cast<unsigned>(*gsv.SignalId));
  };
  return row;
}

}  // namespace

bool GSV::HasSignalId(const CSENTENCE& sentence) {
  const int data_fields = sentence.GetNumberOfDataFields();
  return data_fields >= 4 && (data_fields - 3) % SATELLITE_INFO::kFieldCount == 1;
}

int GSV::GroupsCarried(const CSENTENCE& sentence) {
  const int group_fields = sentence.GetNumberOfDataFields() - 3 - (HasSignalId(sentence) ? 1 : 0);
  if (group_fields <= 0) return 0;
  return (group_fields + SATELLITE_INFO::kFieldCount - 1) / SATELLITE_INFO::kFieldCount;
}

GSV::GSV() : TableDecoder("GSV") {
  Empty();
}

const FieldTable<GSV>& GSV::Fields() {
  static const FieldTable<GSV> table{
      IntegerField(&GSV::NumberOfMessages, 1, "NumberOfMessages"),
      IntegerField(&GSV::MessageNumber, 2, "MessageNumber"),
      IntegerField(&GSV::SatellitesInView, 3, "SatellitesInView"),
      SatelliteGroups(),
      SignalIdAfterGroups(),
  };
  return table;
}

std::string GSV::PlainEnglish() const {
  std::string text =
      WordsIfPresent(IsFieldGiven(*this, 2), "Message number not available", "Message %d",
                     MessageNumber) +
      WordsIfPresent(IsFieldGiven(*this, 1), ", count not available", " of %d", NumberOfMessages) +
      WordsIfPresent(IsFieldGiven(*this, 3), ": satellites in view not available",
                     ": %d satellites in view", SatellitesInView);
  if (SignalId) text += platform::Format(" on signal %X", static_cast<unsigned>(*SignalId));
  return text + ".";
}
