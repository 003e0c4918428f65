/*
 * Turns a decoder's members into ordered JSON. The decoder walks its own members and calls the
 * visitor, which keeps a stack of pointers to the containers still open: a value goes into the
 * innermost one, a Begin call pushes a new container and its End call pops it. Positions go
 * through a function that other callers can use as well.
 */
#include "tools/tarvo/member_json.h"

#include <optional>
#include <vector>

#include "tarvo/nmea/dispatcher/fix.h"

namespace tarvo::tool {
namespace {

using Json = nlohmann::ordered_json;

// Builds nested objects and arrays as the decoder's member walk opens and closes them.
class JsonBuilder : public MemberVisitor {
 public:
  // The stack starts with a pointer to this object's own root_, so a copied or moved builder would
  // still write into the old one.
  explicit JsonBuilder(const RESPONSE& decoder) : decoder_(decoder) { open_.push_back(&root_); }

  void Text(const char* name, const std::string& value) override { Put(name, value); }
  void Integer(const char* name, long long value) override { Put(name, value); }
  void Real(const char* name, double value) override { Put(name, value); }
  void Time(const char* name, const platform::TimeValue& value) override {
    // Whole seconds, with no zone mark.
    Put(name, value.Format("%Y-%m-%dT%H:%M:%S"));
  }
  void Position(const char* name, const LATLONG& value) override {
    Put(name, PositionAsJson(value, tarvo::nmea::IsUsablePosition(decoder_, value)));
  }
  void Enumeration(const char* name, int, const char* enumerator) override {
    Put(name, enumerator);
  }
  void Boolean(const char* name, std::optional<bool> value) override {
    // Both arms are made Json to give the conditional one type.
    Put(name, value ? Json(*value) : Json(nullptr));
  }
  void Utc(const char* name, tarvo::nmea::UtcTime value) override {
    Put(name, tarvo::nmea::IsoText(value));
  }
  void Absent(const char* name) override { Put(name, nullptr); }
  // Only what the sentence carried: no unused slots, no satellites of earlier GSV messages.
  bool WalksUnreadRecords() const override { return false; }
  void BeginArray(const char* name) override { Open(name, Json::array()); }
  void EndArray() override { open_.pop_back(); }
  void BeginRecord(const char* name) override { Open(name, Json::object()); }
  // A record that held nothing (an unread slot) is no element of its array.
  void EndRecord() override {
    // `record` points at an element inside its container, so its emptiness is tested before the
    // erase destroys it. Put appended it, so it is the last element. An empty record that is a
    // named member of an object stays as {}.
    const Json* record = open_.back();
    open_.pop_back();
    Json& container = *open_.back();
    if (record->empty() && container.is_array()) container.erase(container.size() - 1);
  }

  // Moves the tree out, hence callable only on a builder that is given up.
  Json Result() && { return std::move(root_); }

 private:
  // Array elements lose their name; in an object a repeated name replaces the earlier value.
  Json& Put(const char* name, Json value) {
    Json& container = *open_.back();
    if (name == nullptr || container.is_array()) {
      container.push_back(std::move(value));
      return container.back();
    }
    container[name] = std::move(value);
    return container[name];
  }
  // ordered_json keeps members in a vector, so a new sibling may move the earlier ones. The
  // pointers on the stack stay valid because only the innermost container grows, and it is popped
  // before its parent takes another value.
  void Open(const char* name, Json empty) { open_.push_back(&Put(name, std::move(empty))); }

  const RESPONSE& decoder_;
  Json root_ = Json::object();
  std::vector<Json*> open_;
};

Json AngleAsJson(double nmea_value, const char* hemisphere, double signed_degrees) {
  Json angle;
  angle["nmea"] = nmea_value;
  angle["hemisphere"] = hemisphere;
  angle["degrees"] = signed_degrees;
  return angle;
}

}  // namespace

// An unknown hemisphere becomes an empty string, so the keys are the same for each position.
Json PositionAsJson(const LATLONG& position, bool valid) {
  const CLatitude& latitude = position.Latitude;
  const CLongitude& longitude = position.Longitude;
  Json json;
  json["latitude"] = AngleAsJson(latitude.Value,
                                 latitude.Hemisphere == NORTH   ? "N"
                                 : latitude.Hemisphere == SOUTH ? "S"
                                                                : "",
                                 latitude.SignedDecimalDegrees());
  json["longitude"] = AngleAsJson(longitude.Value,
                                  longitude.Hemisphere == EAST   ? "E"
                                  : longitude.Hemisphere == WEST ? "W"
                                                                 : "",
                                  longitude.SignedDecimalDegrees());
  json["valid"] = valid;
  return json;
}

Json MembersAsJson(const RESPONSE& decoder) {
  JsonBuilder builder(decoder);
  decoder.VisitMembers(builder);
  return std::move(builder).Result();
}

}  // namespace tarvo::tool
