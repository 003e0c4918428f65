#include "tarvo/nmea/ais/vessel_table.h"

#include <algorithm>
#include <string_view>

namespace tarvo::nmea::ais {
namespace {

// Copies the members a vessel's entry keeps from a message, by their AIS names.
class VesselUpdate : public AisFieldVisitor {
 public:
  explicit VesselUpdate(Vessel& vessel) : vessel_(vessel) {}

  void Integer(const char* name, std::optional<long long> value) override {
    if (!value) return;
    const std::string_view key = name;
    if (key == "heading") vessel_.Heading = static_cast<int>(*value);
    if (key == "shiptype" && *value != 0) vessel_.ShipType = static_cast<int>(*value);
  }
  void Number(const char* name, std::optional<double> value) override {
    if (!value) return;
    const std::string_view key = name;
    if (key == "lat") vessel_.Latitude = value;
    if (key == "lon") vessel_.Longitude = value;
    if (key == "speed") vessel_.Speed = value;
    if (key == "course") vessel_.Course = value;
  }
  void Truth(const char*, bool) override {}
  void Text(const char* name, std::optional<std::string> value) override {
    if (!value) return;
    const std::string_view key = name;
    if (key == "shipname" || key == "name") vessel_.Name = *value;
    if (key == "callsign") vessel_.CallSign = *value;
  }

 private:
  Vessel& vessel_;
};

}  // namespace

void VesselTable::Take(const AisMessage& message) {
  auto found = vessels_.find(message.Mmsi);
  if (found == vessels_.end()) {
    if (vessels_.size() >= kMostVessels) {
      const auto least_recent = std::min_element(
          vessels_.begin(), vessels_.end(),
          [](const auto& a, const auto& b) { return a.second.LastHeard < b.second.LastHeard; });
      vessels_.erase(least_recent);
    }
    found = vessels_.emplace(message.Mmsi, Vessel()).first;
    found->second.Mmsi = message.Mmsi;
  }
  Vessel& vessel = found->second;
  VesselUpdate update(vessel);
  message.Visit(update);
  vessel.LastType = message.Type;
  ++vessel.Messages;
  vessel.LastHeard = ++messages_;
}

const Vessel* VesselTable::Find(int mmsi) const {
  const auto found = vessels_.find(mmsi);
  return found == vessels_.end() ? nullptr : &found->second;
}

std::vector<const Vessel*> VesselTable::Vessels() const {
  std::vector<const Vessel*> vessels;
  vessels.reserve(vessels_.size());
  for (const auto& [mmsi, vessel] : vessels_) vessels.push_back(&vessel);
  return vessels;
}

}  // namespace tarvo::nmea::ais
