/*
 * Keeps one running picture of each station from a stream of AIS messages. Take finds or creates
 * the entry for the MMSI, then has the message visit its fields, and the visitor copies the few it
 * knows by name. A field without a value is skipped, so what an earlier message said stays.
 */
#include "tarvo/nmea/ais/vessel_table.h"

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
    // Type 0 is "not available" and must not wipe out a type learned earlier.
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
  // With kMostVessels stations held, a new MMSI drops the least recently used entry here, and
  // pointers to it from Find or Vessels then dangle.
  Vessel& vessel = vessels_.Use(message.Mmsi);
  vessel.Mmsi = message.Mmsi;
  VesselUpdate update(vessel);
  message.Visit(update);
  vessel.LastType = message.Type;
  ++vessel.Messages;
  // Use has just advanced the count, so the third message the table takes stores 3, whichever
  // station sent it.
  vessel.LastHeard = vessels_.Uses();
}

const Vessel* VesselTable::Find(int mmsi) const {
  return vessels_.Find(mmsi);
}

std::vector<const Vessel*> VesselTable::Vessels() const {
  std::vector<const Vessel*> vessels;
  vessels.reserve(vessels_.Size());
  vessels_.ForEach([&](const Vessel& vessel) { vessels.push_back(&vessel); });
  return vessels;
}

}  // namespace tarvo::nmea::ais
