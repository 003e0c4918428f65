/*
 * Turns an AIS message into ordered JSON: the message hands its fields to a visitor, which stores
 * each under the name it comes with, and the plain English is added last.
 */
#include "tools/tarvo/ais_json.h"

namespace tarvo::tool {
namespace {

class AisJsonWriter : public tarvo::nmea::ais::AisFieldVisitor {
 public:
  explicit AisJsonWriter(nlohmann::ordered_json& json) : json_(json) {}

  void Integer(const char* name, std::optional<long long> value) override { Put(name, value); }
  void Number(const char* name, std::optional<double> value) override { Put(name, value); }
  void Truth(const char* name, bool value) override { json_[name] = value; }
  void Text(const char* name, std::optional<std::string> value) override { Put(name, value); }

 private:
  template <class Value>
  void Put(const char* name, const std::optional<Value>& value) {
    // An empty optional still gets its key, with null as the value; both branches are built as
    // JSON because the conditional needs one common type.
    json_[name] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
  }

  nlohmann::ordered_json& json_;
};

}  // namespace

nlohmann::ordered_json AisMessageAsJson(const tarvo::nmea::ais::AisMessage& message) {
  nlohmann::ordered_json json;
  AisJsonWriter writer(json);
  message.Visit(writer);
  json["text"] = message.PlainEnglish();
  return json;
}

}  // namespace tarvo::tool
