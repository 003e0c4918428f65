#include "fuzz/support/member_list.h"

#include <algorithm>
#include <cmath>

#include "tarvo/nmea/core/lat_long.h"

namespace tarvo::fuzz {
namespace {

constexpr const char* kAbsent = "(absent)";

class MemberCollector : public MemberVisitor {
 public:
  explicit MemberCollector(std::vector<Member>& members) : members_(members) {}

  void Text(const char* name, const std::string& value) override { Add(name, value); }
  void Integer(const char* name, long long value) override { Add(name, std::to_string(value)); }
  void Real(const char* name, double value) override { AddNumber(name, value); }
  // A time member takes today's date, and the clock now for a time field too short to read:
  // it is compared through the text and UTC members read from the same field.
  void Time(const char* name, const platform::TimeValue&) override { Add(name, "(time)"); }
  void Position(const char* name, const LATLONG& value) override {
    const std::string key = Key(name);
    AddNumber((key + ".lat").c_str(), value.Latitude.Value);
    Add((key + ".ns").c_str(), std::to_string(value.Latitude.Hemisphere));
    AddNumber((key + ".lon").c_str(), value.Longitude.Value);
    Add((key + ".ew").c_str(), std::to_string(value.Longitude.Hemisphere));
  }
  // A letter outside an enumeration's set reads as its unknown value 0, which is written as
  // an empty field: both say the sentence gave no value.
  void Enumeration(const char* name, int value, const char*) override {
    Add(name, value == 0 ? kAbsent : std::to_string(value));
  }
  void Utc(const char* name, tarvo::nmea::UtcTime value) override {
    Add(name, tarvo::nmea::IsoText(value));
  }
  void Absent(const char* name) override { Add(name, kAbsent); }
  void BeginArray(const char* name) override {
    scopes_.push_back({Key(name), 0, true, members_.size()});
  }
  void EndArray() override { scopes_.pop_back(); }
  void BeginRecord(const char* name) override {
    scopes_.push_back({Key(name), 0, false, members_.size()});
  }
  // A record whose every member is absent is an absent record, as a decoder shows a record
  // whose fields were all empty.
  void EndRecord() override {
    const Scope scope = scopes_.back();
    scopes_.pop_back();
    const auto first = members_.begin() + static_cast<std::ptrdiff_t>(scope.first_member);
    if (first != members_.end() &&
        std::all_of(first, members_.end(), [](const Member& m) { return m.text == kAbsent; })) {
      members_.erase(first, members_.end());
      members_.push_back({scope.name, kAbsent});
    }
  }

 private:
  struct Scope {
    std::string name;
    int next_element;
    bool is_array;
    std::size_t first_member;
  };

  // A position's parts are named in full already; array elements come without a name.
  std::string Key(const char* name) {
    const std::string own = name == nullptr ? "" : name;
    if (scopes_.empty() || own.find('.') != std::string::npos) return own;
    Scope& scope = scopes_.back();
    if (scope.is_array) return scope.name + "[" + std::to_string(scope.next_element++) + "]";
    return scope.name + "." + own;
  }
  void Add(const char* name, std::string text) { members_.push_back({Key(name), std::move(text)}); }
  void AddNumber(const char* name, double value) {
    members_.push_back({Key(name), {}, value, true});
  }

  std::vector<Member>& members_;
  std::vector<Scope> scopes_;
};

bool SameNumber(double before, double after) {
  if (std::isnan(before) || std::isnan(after)) return std::isnan(before) && std::isnan(after);
  if (before == after) return true;
  // Half a unit in the third decimal, and what a double loses at the value's size.
  return std::fabs(before - after) <= 0.0005 + 1e-12 * std::fabs(before);
}

std::string Describe(const Member& member) {
  return member.name + "=" + (member.has_number ? std::to_string(member.number) : member.text);
}

}  // namespace

std::vector<Member> MembersOf(const RESPONSE& decoder) {
  std::vector<Member> members;
  MemberCollector collector(members);
  decoder.VisitMembers(collector);
  return members;
}

std::string FirstDifference(const std::vector<Member>& before, const std::vector<Member>& after) {
  for (std::size_t i = 0; i < before.size() || i < after.size(); ++i) {
    if (i >= before.size()) return "added " + Describe(after[i]);
    if (i >= after.size()) return "lost " + Describe(before[i]);
    const Member& was = before[i];
    const Member& is = after[i];
    const bool same = was.name == is.name && was.has_number == is.has_number &&
                      (was.has_number ? SameNumber(was.number, is.number) : was.text == is.text);
    if (!same) return Describe(was) + " became " + Describe(is);
  }
  return {};
}

}  // namespace tarvo::fuzz
